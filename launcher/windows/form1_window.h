// The Win32 window of Form1: every control at its place, in its colours, bound to the model.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "form1.h"
#include "windows/bindings.h"
#include "windows/win32_message_boxes.h"

namespace kalvr {

class Form1Window {
 public:
  Form1Window(Form1& form, Win32MessageBoxes& messageBoxes, HINSTANCE instance);
  ~Form1Window();
  Form1Window(const Form1Window&) = delete;
  Form1Window& operator=(const Form1Window&) = delete;

  void Show(int showCommand);
  // The message loop, until the window is gone; gives the program's exit code.
  int Run();

 private:
  struct DeleteGdiObject {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
  };
  template <class Handle>
  using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The brush and colours of the frame's boxes; nothing for the standard controls.
  HBRUSH ControlColours(HDC dc, HWND control) const;
  // Runs a model event; an error it lets out is the run time's: shown, then the program ends.
  template <class Event>
  void Guarded(Event event);

  // Places are the model's pixels at 15 twips a pixel, turned into pixels at the system's DPI.
  int Scale(int modelPixels) const;
  HWND AddControl(const wchar_t* windowClass, const forms::Control& control, DWORD style, DWORD exStyle = 0,
                  HWND parent = nullptr, int extraHeight = 0, const wchar_t* text = L"");
  void AddTextBox(forms::TextBox& text);
  void AddComboBox(forms::ComboBox& combo);
  void AddFlagBoxes();
  void AddCommandButton(forms::CommandButton& button);
  void AddStartPicture();

  void PaintBackground(HDC dc) const;
  void PaintLabelsAndShape(HDC dc) const;
  void PaintFrame(HDC dc) const;
  void DrawStartPicture(const DRAWITEMSTRUCT& item) const;
  void DrawBitmap(HDC dc, HBITMAP bitmap, int left, int top) const;

  Form1& form_;
  Win32MessageBoxes& messageBoxes_;
  HINSTANCE instance_;
  int dpi_;
  HWND window_ = nullptr;
  HWND frame_ = nullptr;
  HWND startPicture_ = nullptr;
  HWND lastFocus_ = nullptr;
  std::vector<HWND> flagBoxes_;
  Gdi<HFONT> font_;
  Gdi<HFONT> labelFont_;
  Gdi<HFONT> startFont_;
  Gdi<HBITMAP> background_;
  Gdi<HBITMAP> start_;
  Gdi<HBRUSH> black_;
  std::vector<const forms::Label*> labels_;
  std::vector<CommandHandler> commands_;  // by control id, from FirstControlId
  std::vector<forms::Control*> bound_;
};

}  // namespace kalvr
