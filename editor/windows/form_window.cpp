// The main window: a fixed-size window with the menu bar above the form's client area. It walks the
// form's control tree once, making one bound control per model control, and runs each user event
// through the application so that the model, not the control, decides what happens.
#include "windows/form_window.h"

#include <algorithm>
#include <stdexcept>

#include "forms/application.h"
#include "resources/resource_ids.h"
#include "windows/win32_menu.h"
#include "windows/win32_notebook.h"
#include "windows/win32_text.h"

namespace winview {
namespace {

constexpr const wchar_t* WindowClass = L"TorvekMainForm";
constexpr int DesignDpi = 120;  // the form's places are pixels at this density
// Ids 1 and 2 are what Enter and Escape send; no control of ours answers to them.
constexpr int FirstControlId = 100;

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

DWORD StyleOf(const forms::TForm& form) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  if (form.MaximizeBox()) style |= WS_MAXIMIZEBOX;
  if (form.BorderStyle() == forms::TBorderStyle::bsSizeable) style |= WS_THICKFRAME;
  return style;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = WindowClass;
  auto icon = [instance](int metric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TORVEK), IMAGE_ICON, GetSystemMetrics(metric),
                                         GetSystemMetrics(metric + 1), 0));
  };
  windowClass.hIcon = icon(SM_CXICON);
  windowClass.hIconSm = icon(SM_CXSMICON);
  if (!RegisterClassExW(&windowClass)) throw std::runtime_error("the window class could not be registered");
}


// The window shows the form's caption and goes once the form has closed.
class FormBinding : public Binding {
 public:
  FormBinding(WindowContext& context, forms::TForm& form, HWND window)
      : Binding(context, form), form_(form), window_(window) {
    Sync();
  }
  void Sync() override {
    if (!IsWindow(window_)) return;
    if (WindowText(window_) != form_.Caption()) SetWindowTextW(window_, Utf16(form_.Caption()).c_str());
    if (form_.Closed()) DestroyWindow(window_);
  }

 private:
  forms::TForm& form_;
  HWND window_;
};

}  // namespace

FormWindow::FormWindow(forms::TForm& form, HINSTANCE instance, FileDialogs& dialogs, MessageBoxes& messages)
    : form_(form), instance_(instance), dialogs_(dialogs), messages_(messages), dpi_(SystemDpi()) {
  RegisterWindowClass(instance, WindowProc);
  Create();
}

FormWindow::~FormWindow() {
  // The model outlives the window: its observers must not reach the bindings.
  bindings_.clear();
  dialogs_.SetOwner(nullptr);
  messages_.SetOwner(nullptr);
  if (window_) DestroyWindow(window_);
}

void FormWindow::Create() {
  const DWORD style = StyleOf(form_);
  RECT frame{0, 0, Scale(form_.ClientWidth()), Scale(form_.ClientHeight())};
  AdjustWindowRectEx(&frame, style, form_.Menu() != nullptr, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // Centred on the screen's work area, as the form's position asks.
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int left = work.left + (work.right - work.left - width) / 2, top = work.top + (work.bottom - work.top - height) / 2;
  if (form_.Position() != forms::TPosition::poScreenCenter) {
    left = CW_USEDEFAULT;
    top = CW_USEDEFAULT;
  }
  window_ = CreateWindowExW(0, WindowClass, Utf16(form_.Caption()).c_str(), style, left, top, width, height, nullptr,
                            nullptr, instance_, this);
  if (!window_) throw std::runtime_error("the main window could not be made");
  dialogs_.SetOwner(window_);
  messages_.SetOwner(window_);
  if (form_.Menu()) SetMenu(window_, BuildMainMenu(*this, *form_.Menu(), window_, bindings_));
  BuildChildren(form_, window_, {});
  bindings_.push_back(std::make_unique<FormBinding>(*this, form_, window_));
}

void FormWindow::BuildChildren(const forms::TControl& parent, HWND into, Origin origin) {
  for (forms::TControl* control : parent.ControlsInTabOrder()) {
    // Radio buttons made one after another in one parent form a group of the arrow keys.
    const forms::TControl* before = lastMade_[into];
    const bool joins = dynamic_cast<forms::TRadioButton*>(control) && before &&
                       dynamic_cast<const forms::TRadioButton*>(before) && before->Parent() == control->Parent();
    BuildControl(*control, {into, origin, !joins});
    lastMade_[into] = control;
  }
}

void FormWindow::BuildControl(forms::TControl& control, Placement at) {
  using namespace forms;
  if (auto* notebook = dynamic_cast<TTabbedNotebook*>(&control)) {
    auto binding = std::make_unique<NotebookBinding>(*this, *notebook, at.parent);
    firstStop_ = binding->TabControl();
    for (int i = 0; i < notebook->PageCount(); ++i) BuildChildren(*notebook->Page(i), binding->Page(i), {});
    bindings_.push_back(std::move(binding));
  } else if (auto* groupBox = dynamic_cast<TGroupBox*>(&control)) {
    bindings_.push_back(BindGroupBox(*this, *groupBox, at));
    BuildChildren(*groupBox, at.parent, {at.origin.x + groupBox->Left(), at.origin.y + groupBox->Top()});
  } else if (auto* label = dynamic_cast<TLabel*>(&control)) {
    bindings_.push_back(BindLabel(*this, *label, at));
  } else if (auto* button = dynamic_cast<TButton*>(&control)) {
    bindings_.push_back(BindButton(*this, *button, at));
  } else if (auto* list = dynamic_cast<TComboBox*>(&control)) {
    bindings_.push_back(BindComboBox(*this, *list, at));
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
    bindings_.push_back(BindRadioButton(*this, *radio, at));
  } else if (auto* spin = dynamic_cast<TSpinEdit*>(&control)) {
    bindings_.push_back(BindSpinEdit(*this, *spin, at));
  }
}

int FormWindow::ShowAndRun(int showCommand) {
  if (form_.Closed()) return 0;
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetFocus(firstStop_ ? firstStop_ : window_);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and the arrow keys move between the controls, as in a dialog.
    if (window_ && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void FormWindow::Run(const std::function<void()>& userEvent) {
  forms::Application->Dispatch(userEvent);
  if (window_) SyncAll();
}

void FormWindow::SyncAll() {
  for (auto& binding : bindings_) binding->Sync();
}

int FormWindow::Scale(int modelPixels) const { return MulDiv(modelPixels, dpi_, DesignDpi); }

HFONT FormWindow::FontOf(const forms::TFont& font) {
  auto& made = fonts_[{font.Name, font.Height, font.Bold, font.Underline}];
  if (!made) {
    made.reset(CreateFontW(-Scale(font.Height), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, font.Underline, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, Utf16(font.Name).c_str()));
  }
  return static_cast<HFONT>(made.get());
}

HBRUSH FormWindow::BrushOf(forms::TColor colour) {
  if (forms::IsSystemColor(colour)) return GetSysColorBrush(static_cast<int>(static_cast<std::uint32_t>(colour) & 0xff));
  auto& made = brushes_[colour];
  if (!made) made.reset(CreateSolidBrush(ColourOf(colour)));
  return static_cast<HBRUSH>(made.get());
}

int FormWindow::ControlId(Binding& binding) {
  byId_.push_back(&binding);
  return FirstControlId + static_cast<int>(byId_.size()) - 1;
}

Binding* FormWindow::BindingOf(int id) const {
  const auto index = static_cast<std::size_t>(id - FirstControlId);
  return id >= FirstControlId && index < byId_.size() ? byId_[index] : nullptr;
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return self ? self->Handle(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Menu items (lParam 0) and controls alike; Enter's IDOK and Escape's IDCANCEL find nothing.
      if (Binding* binding = BindingOf(LOWORD(wParam))) binding->Command(HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (Binding* binding = BindingOf(static_cast<int>(header.idFrom))) return binding->Notify(header);
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (Binding* binding = BindingOf(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))) {
        if (HBRUSH brush = binding->Colours(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_ACTIVATE:
      // Coming back to the window puts the focus where the user left it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) lastFocus_ = focus;
      } else {
        RestoreFocus();
        return 0;
      }
      break;
    case WM_CLOSE:
      Run([this] { form_.Close(); });
      return 0;
    case WM_DESTROY:
      dialogs_.SetOwner(nullptr);
      messages_.SetOwner(nullptr);
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A radio button that gets the focus unchecked reports a click, which no user made here.
void FormWindow::RestoreFocus() {
  HWND target = lastFocus_;
  if (!target || !IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) target = firstStop_;
  wchar_t windowClass[16] = L"";
  GetClassNameW(target, windowClass, 16);
  const bool button = lstrcmpiW(windowClass, WC_BUTTONW) == 0;
  const bool radio = button && (GetWindowLongPtrW(target, GWL_STYLE) & BS_TYPEMASK) == BS_RADIOBUTTON;
  if (radio && SendMessageW(target, BM_GETCHECK, 0, 0) != BST_CHECKED) target = firstStop_;
  if (target) SetFocus(target);
}

}  // namespace winview
