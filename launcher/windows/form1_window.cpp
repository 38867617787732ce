// Builds Form1's window from the model's controls, in the model's order, and passes it the user's input.
#include "windows/form1_window.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <exception>
#include <system_error>

#include "resources/resource_ids.h"
#include "windows/windows_error.h"
#include "windows/windows_text.h"

namespace kalvr {
namespace {

constexpr const wchar_t* WindowClass = L"KalvarineLauncher";
constexpr int TwipsPerPixel = 15;  // the model's places are pixels at 96 DPI
constexpr int TwipsPerInch = 1440;
// Ids 1 and 2 are what Enter and Escape send; no control of ours answers to them.
constexpr int FirstControlId = 100;
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

HFONT DialogFont(int dpi, int points, int weight) {
  return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg 2");
}

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = WindowClass;
  auto icon = [instance](int metric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KALVR), IMAGE_ICON,
                                         GetSystemMetrics(metric), GetSystemMetrics(metric + 1), 0));
  };
  windowClass.hIcon = icon(SM_CXICON);
  windowClass.hIconSm = icon(SM_CXSMICON);
  RegisterClassExW(&windowClass);
}

}  // namespace

Form1Window::Form1Window(Form1& form, Win32MessageBoxes& messageBoxes, HINSTANCE instance)
    : form_(form), messageBoxes_(messageBoxes), instance_(instance), dpi_(SystemDpi()) {
  RegisterWindowClass(instance, WindowProc);
  font_.reset(DialogFont(dpi_, 8, FW_NORMAL));
  labelFont_.reset(DialogFont(dpi_, 8, FW_BOLD));
  startFont_.reset(DialogFont(dpi_, 12, FW_BOLD));
  black_.reset(CreateSolidBrush(RGB(0, 0, 0)));
  auto bitmap = [instance](int id) {
    return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  };
  background_.reset(bitmap(IDB_BACKGROUND));
  start_.reset(bitmap(IDB_START));

  // The form's place is its client area's; the frame and caption go around it.
  const forms::Rect& r = form.Bounds();
  RECT place{Scale(r.left), Scale(r.top), Scale(r.left + r.width), Scale(r.top + r.height)};
  AdjustWindowRectEx(&place, WindowStyle, FALSE, 0);
  window_ = CreateWindowExW(0, WindowClass, Utf16(form.Caption()).c_str(), WindowStyle, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance, this);
  if (!window_) throw std::system_error(static_cast<int>(GetLastError()), WindowsCategory(), "The window");
  messageBoxes_.SetOwner(window_);
  form.SetCloseHook([this] { DestroyWindow(window_); });

  // Labels and the shape are drawn on the background picture; the rest are windows of their own.
  labels_ = {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5,
             &form.Label6, &form.Label7, &form.Label8, &form.Label9};
  AddComboBox(form.Combo1);
  AddComboBox(form.Combo2);
  AddTextBox(form.Text1);
  AddTextBox(form.Text2);
  AddComboBox(form.Combo3);
  AddTextBox(form.Text3);
  AddTextBox(form.Text4);
  AddTextBox(form.Text5);
  AddFlagBoxes();
  AddTextBox(form.Text6);
  AddStartPicture();
  AddCommandButton(form.Command2);
  AddCommandButton(form.Command1);
}

Form1Window::~Form1Window() {
  // The model outlives the window; its hooks must not reach it.
  for (forms::Control* control : bound_) control->SetChangeHook(nullptr);
  form_.SetCloseHook(nullptr);
  messageBoxes_.SetOwner(nullptr);
  if (window_) DestroyWindow(window_);
}

void Form1Window::Show(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetFocus(GetNextDlgTabItem(window_, nullptr, FALSE));
}

int Form1Window::Run() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and the arrow keys move between the controls, Space checks a box, as in a dialog.
    if (window_ && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

int Form1Window::Scale(int modelPixels) const { return MulDiv(modelPixels * TwipsPerPixel, dpi_, TwipsPerInch); }

HWND Form1Window::AddControl(const wchar_t* windowClass, const forms::Control& control, DWORD style, DWORD exStyle,
                             HWND parent, int extraHeight, const wchar_t* text) {
  const forms::Rect& r = control.Bounds();
  auto id = static_cast<UINT_PTR>(FirstControlId + commands_.size());
  HWND hwnd = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, Scale(r.left), Scale(r.top),
                              Scale(r.width), Scale(r.height + extraHeight), parent ? parent : window_,
                              reinterpret_cast<HMENU>(id), instance_, nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  commands_.emplace_back();
  return hwnd;
}

void Form1Window::AddTextBox(forms::TextBox& text) {
  HWND edit = AddControl(WC_EDITW, text, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
  commands_.back() = BindTextBox(text, edit);
  bound_.push_back(&text);
}

void Form1Window::AddComboBox(forms::ComboBox& combo) {
  // A drop-down list's window reaches down over its open list.
  constexpr int listHeight = 200;
  HWND box = AddControl(WC_COMBOBOXW, combo, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, nullptr, listHeight);
  commands_.back() = BindComboBox(combo, box);
  bound_.push_back(&combo);
}

void Form1Window::AddFlagBoxes() {
  // The frame holds its boxes, as in the model, and Tab walks into it. A themed box ignores the
  // text colour it is given, so the boxes go without visual styles; the frame draws itself,
  // and without its theme none of the system's drawing of it shows through either.
  frame_ = AddControl(WC_BUTTONW, form_.Frame1, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, nullptr, 0,
                      Utf16(form_.Frame1.Caption()).c_str());
  SetWindowTheme(frame_, L"", L"");
  SetWindowSubclass(frame_, FrameProc, 0, reinterpret_cast<DWORD_PTR>(this));
  for (forms::CheckBox* box : form_.FlagBoxes()) {
    HWND checkBox = AddControl(WC_BUTTONW, *box, WS_TABSTOP | BS_CHECKBOX, 0, frame_, 0, Utf16(box->Caption()).c_str());
    SetWindowTheme(checkBox, L"", L"");
    commands_.back() = BindCheckBox(*box, checkBox);
    flagBoxes_.push_back(checkBox);
    bound_.push_back(box);
  }
}

void Form1Window::AddCommandButton(forms::CommandButton& button) {
  AddControl(WC_BUTTONW, button, WS_TABSTOP | BS_PUSHBUTTON, 0, nullptr, 0, Utf16(button.Caption()).c_str());
  commands_.back() = BindClick(button);
}

void Form1Window::AddStartPicture() {
  startPicture_ = AddControl(WC_STATICW, form_.Picture2, SS_OWNERDRAW | SS_NOTIFY);
  commands_.back() = BindClick(form_.Picture2);
}

template <class Event>
void Form1Window::Guarded(Event event) {
  try {
    event();
  } catch (const std::exception& error) {
    messageBoxes_.MsgBox(error.what(), forms::Form::ErrorBoxTitle);
    form_.Close();
  }
}

LRESULT CALLBACK Form1Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Form1Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return self ? self->Handle(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// The frame draws itself and passes its boxes' notifications and colour questions on to the window.
LRESULT CALLBACK Form1Window::FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data) {
  auto* self = reinterpret_cast<Form1Window*>(data);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the painting covers it all
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(frame, &paint);
      self->PaintFrame(dc);
      EndPaint(frame, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      self->PaintFrame(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_UPDATEUISTATE:
    case WM_ENABLE: {
      // The button may draw itself at once on these; the frame's own drawing comes after.
      LRESULT result = DefSubclassProc(frame, message, wParam, lParam);
      InvalidateRect(frame, nullptr, TRUE);
      return result;
    }
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return SendMessageW(self->window_, message, wParam, lParam);
    case WM_NCDESTROY:
      RemoveWindowSubclass(frame, FrameProc, 0);
      break;
  }
  return DefSubclassProc(frame, message, wParam, lParam);
}

LRESULT Form1Window::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      std::size_t index = LOWORD(wParam) - FirstControlId;
      if (lParam != 0 && LOWORD(wParam) >= FirstControlId && index < commands_.size() && commands_[index]) {
        Guarded([&] { commands_[index](HIWORD(wParam)); });
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HBRUSH brush = ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintLabelsAndShape(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DRAWITEM:
      if (reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem != startPicture_) break;
      DrawStartPicture(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE:
      // Coming back to the window puts the focus where the user left it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        lastFocus_ = GetFocus();
      } else if (lastFocus_ && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_CLOSE:
      Guarded([this] { form_.Close(); });
      return 0;
    case WM_DESTROY:
      messageBoxes_.SetOwner(nullptr);
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kalvr
