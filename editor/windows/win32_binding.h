// Shared pieces of the Win32 view: the window context every binding works through, the binding base,
// colours, and placing a control at its model place.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "forms/component.h"

namespace winview {

// Where a control's parent starts inside the window that holds the control, in model pixels.
struct Origin {
  int x = 0;
  int y = 0;
};

class Binding;

class WindowContext {
 public:
  virtual ~WindowContext() = default;
  // Runs a user event through the application, so an uncaught error shows the default error box,
  // then brings every control in step with the model.
  virtual void Run(const std::function<void()>& userEvent) = 0;
  // Model pixels, laid out at 120 DPI, in pixels at the window's DPI.
  virtual int Scale(int modelPixels) const = 0;
  // The font of a model font at the window's DPI; the window keeps it.
  virtual HFONT FontOf(const forms::TFont& font) = 0;
  // A solid brush of a model colour; the window keeps it.
  virtual HBRUSH BrushOf(forms::TColor colour) = 0;
  virtual HINSTANCE Instance() const = 0;
  // A new control id; the window passes that control's notifications and colour questions to binding.
  virtual int ControlId(Binding& binding) = 0;
};

// One model component bound to its control; Sync makes the control show the model's state and runs
// whenever the model changes.
class Binding {
 public:
  Binding(WindowContext& context, forms::TComponent& component);
  virtual ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  virtual void Sync() = 0;
  // A WM_COMMAND notification code from the control.
  virtual void Command(WORD notification) { (void)notification; }
  // A WM_NOTIFY from the control; what it gives goes back to the control.
  virtual LRESULT Notify(const NMHDR& header) {
    (void)header;
    return 0;
  }
  // WM_CTLCOLOR...: sets the colours on dc and gives the background brush, or nothing for the system's.
  virtual HBRUSH Colours(HDC dc) {
    (void)dc;
    return nullptr;
  }

 protected:
  WindowContext& Context() const { return context_; }
  // Writes to the control from Sync; notifications it sends meanwhile come from no user.
  template <class Write>
  void Quietly(Write write) {
    const bool was = syncing_;
    syncing_ = true;
    write();
    syncing_ = was;
  }
  bool Syncing() const { return syncing_; }

 private:
  WindowContext& context_;
  forms::TComponent& component_;
  bool syncing_ = false;
};

COLORREF ColourOf(forms::TColor colour);

// A child control at the model control's place inside parent, whose controls start at origin.
HWND PlaceControl(Binding& binding, WindowContext& context, const wchar_t* windowClass, const forms::TControl& control,
                  HWND parent, Origin origin, DWORD style, DWORD exStyle = 0, const wchar_t* text = L"");

void SyncEnabled(HWND window, const forms::TControl& control);

}  // namespace winview
