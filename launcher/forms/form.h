// A form of the forms layer: caption, place on the screen, the Load event and closing.
#pragma once

#include <functional>
#include <string>

#include "forms/control.h"
#include "forms/services.h"

namespace forms {

class Form {
 public:
  // bounds: the client area, from the top left corner of the screen.
  Form(std::string name, std::string caption, Rect bounds, MessageBoxes& messageBoxes);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  const Rect& Bounds() const { return bounds_; }

  // Raises Load before the window is shown. An error escaping the handler is
  // shown in the run time's error box and ends the program, as End does.
  void Load();

  // Ends the program: the view closes the window once this has run.
  void Close();
  bool Closed() const { return closed_; }
  void SetCloseHook(std::function<void()> hook) { closeHook_ = std::move(hook); }

  // Title of the run time's own error box.
  static constexpr const char* ErrorBoxTitle = "kalvr";

 protected:
  void SetLoadHandler(std::function<void()> handler) { loadHandler_ = std::move(handler); }
  void MsgBox(const std::string& text, const std::string& title) { messageBoxes_.MsgBox(text, title); }

 private:
  std::string name_;
  std::string caption_;
  Rect bounds_;
  MessageBoxes& messageBoxes_;
  std::function<void()> loadHandler_;
  std::function<void()> closeHook_;
  bool closed_ = false;
};

}  // namespace forms
