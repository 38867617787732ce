// Base of the launcher's controls: a name, a place on its parent and the hook a view follows.
#pragma once

#include <functional>
#include <string>

namespace forms {

// Pixels, relative to the control's parent.
struct Rect {
  int left;
  int top;
  int width;
  int height;
};

class Control {
 public:
  Control(std::string name, Rect bounds) : name_(std::move(name)), bounds_(bounds) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  const Rect& Bounds() const { return bounds_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // One subscriber, the view, so whatever the model changes shows at once.
  void SetChangeHook(std::function<void()> hook) { changeHook_ = std::move(hook); }

 protected:
  void NotifyChange() const;

 private:
  std::string name_;
  Rect bounds_;
  bool enabled_ = true;
  std::function<void()> changeHook_;
};

// A control that shows one fixed text: labels, frames, buttons and check boxes.
class CaptionedControl : public Control {
 public:
  CaptionedControl(std::string name, Rect bounds, std::string caption)
      : Control(std::move(name), bounds), caption_(std::move(caption)) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

// A control whose Click event the user raises; code never raises it.
class ClickableControl {
 public:
  void SetClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }

 protected:
  void RaiseClick() const {
    if (clickHandler_) clickHandler_();
  }

 private:
  std::function<void()> clickHandler_;
};

}  // namespace forms
