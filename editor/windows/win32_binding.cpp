// The observer subscription every binding shares, colours, and control placement.
#include "windows/win32_binding.h"

#include <stdexcept>

namespace winview {

Binding::Binding(WindowContext& context, forms::TComponent& component) : context_(context), component_(component) {
  component_.SetObserver([this] { Sync(); });
}

Binding::~Binding() { component_.SetObserver(nullptr); }

COLORREF ColourOf(forms::TColor colour) {
  const auto value = static_cast<std::uint32_t>(colour);
  // A system colour's low byte is its COLOR_ index; a plain one is red, green, blue from the top.
  if (forms::IsSystemColor(colour)) return GetSysColor(static_cast<int>(value & 0xff));
  return RGB((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

HWND PlaceControl(Binding& binding, WindowContext& context, const wchar_t* windowClass, const forms::TControl& control,
                  HWND parent, Origin origin, DWORD style, DWORD exStyle, const wchar_t* text) {
  const int left = context.Scale(origin.x + control.Left()), top = context.Scale(origin.y + control.Top());
  const int right = context.Scale(origin.x + control.Left() + control.Width());
  const int bottom = context.Scale(origin.y + control.Top() + control.Height());
  const auto id = static_cast<UINT_PTR>(context.ControlId(binding));
  HWND window = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, left, top, right - left,
                                bottom - top, parent, reinterpret_cast<HMENU>(id), context.Instance(), nullptr);
  if (!window) throw std::runtime_error("a control of the window could not be made");
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(context.FontOf(control.Font())), FALSE);
  return window;
}

void SyncEnabled(HWND window, const forms::TControl& control) {
  if ((IsWindowEnabled(window) != FALSE) != control.Enabled()) EnableWindow(window, control.Enabled());
}

}  // namespace winview
