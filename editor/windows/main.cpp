// Start-up of the car file editor on Windows: the real services, the application, the main form
// and its window, which runs until the form closes.
#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "forms/application.h"
#include "torvekmain.h"
#include "windows/form_window.h"
#include "windows/win32_dialogs.h"
#include "windows/win32_messages.h"
#include "windows/windows_files.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);

  winview::FileDialogs dialogs;
  winview::MessageBoxes messages;
  winshell::WindowsFileService files;
  forms::TApplication app(forms::Services{&dialogs, &messages, &files});
  app.SetTitle("Torvek");
  app.CreateForm(torvekmain::MainForm);
  try {
    winview::FormWindow window(*torvekmain::MainForm, instance, dialogs, messages);
    return window.ShowAndRun(showCommand);
  } catch (const std::exception& error) {
    app.ShowException(error.what());
    return 1;
  }
}
