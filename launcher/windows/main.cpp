// Start-up of kalvr on Windows: Form1 is loaded before its window is shown, then the window runs until the form closes.
#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "form1.h"
#include "forms/line_input.h"
#include "windows/form1_window.h"
#include "windows/win32_message_boxes.h"
#include "windows/windows_program_start.h"
#include "windows/windows_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  forms::SetSystemTextConversion(kalvr::SystemTextToUtf8);

  kalvr::Win32MessageBoxes messageBoxes;
  kalvr::WindowsProgramStart programStart;
  kalvr::Form1 form(messageBoxes, programStart);

  form.Load();
  if (form.Closed()) return 1;  // no maps: the window is never shown

  try {
    kalvr::Form1Window window(form, messageBoxes, instance);
    window.Show(showCommand);
    return window.Run();
  } catch (const std::exception& error) {
    messageBoxes.MsgBox(error.what(), forms::Form::ErrorBoxTitle);
    return 1;
  }
}
