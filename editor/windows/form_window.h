// The editor's main window: made from the form model at the system's DPI, kept in step with the
// model, and run until the form closes.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "forms/controls.h"
#include "windows/win32_binding.h"
#include "windows/win32_controls.h"
#include "windows/win32_dialogs.h"
#include "windows/win32_messages.h"

namespace winview {

class FormWindow : public WindowContext {
 public:
  // The dialogs and boxes belong to the window while it stands.
  FormWindow(forms::TForm& form, HINSTANCE instance, FileDialogs& dialogs, MessageBoxes& messages);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Shows the window and runs the message loop until the form has closed; gives the exit code.
  int ShowAndRun(int showCommand);

  void Run(const std::function<void()>& userEvent) override;
  int Scale(int modelPixels) const override;
  HFONT FontOf(const forms::TFont& font) override;
  HBRUSH BrushOf(forms::TColor colour) override;
  HINSTANCE Instance() const override { return instance_; }
  int ControlId(Binding& binding) override;

 private:
  struct DeleteGdiObject {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
  };
  using GdiObject = std::unique_ptr<void, DeleteGdiObject>;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  Binding* BindingOf(int id) const;
  void Create();
  // Makes the controls placed in parent, in their keyboard order, into the window `into`.
  void BuildChildren(const forms::TControl& parent, HWND into, Origin origin);
  void BuildControl(forms::TControl& control, Placement at);
  void SyncAll();
  void RestoreFocus();

  forms::TForm& form_;
  HINSTANCE instance_;
  FileDialogs& dialogs_;
  MessageBoxes& messages_;
  int dpi_;
  HWND window_ = nullptr;
  HWND firstStop_ = nullptr;  // where the focus goes first: the tab control
  HWND lastFocus_ = nullptr;
  // The control made last in each window, which decides whether a radio button starts a group.
  std::map<HWND, const forms::TControl*> lastMade_;
  std::map<std::tuple<std::string, int, bool, bool>, GdiObject> fonts_;
  std::map<forms::TColor, GdiObject> brushes_;
  std::vector<Binding*> byId_;  // from FirstControlId on
  std::vector<std::unique_ptr<Binding>> bindings_;
};

}  // namespace winview
