// Components and controls: names, the owner's component list, parents, kind tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sysutils.h"

namespace forms {

class TComponent;
using TNotifyEvent = std::function<void(TComponent* sender)>;

// Colours: plain RGB, or one of the system colours the view resolves.
enum class TColor : std::uint32_t {
  clWindow = 0x80000005,
  clWindowText = 0x80000008,
  clBtnFace = 0x8000000F,
  clBtnText = 0x80000012,
  clBlack = 0x000000,
  clRed = 0xFF0000,
  clGreen = 0x008000,
  clYellow = 0xFFFF00,
  clNavy = 0x000080,
  clBlue = 0x0000FF,
};
inline bool IsSystemColor(TColor c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 13;  // pixels
  bool Bold = false;
  bool Underline = false;
  TColor Color = TColor::clWindowText;
};

class TComponent {
 public:
  TComponent(TComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  TComponent* Owner() const { return owner_; }

  // The components this one owns, in creation order.
  int ComponentCount() const { return static_cast<int>(owned_.size()); }
  TComponent* Components(int i) const { return owned_.at(static_cast<std::size_t>(i)).get(); }

  // Creates a component owned by this one; it lives as long as its owner.
  template <class T, class... Args>
  T* Make(Args&&... args) {
    auto made = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = made.get();
    owned_.push_back(std::move(made));
    return raw;
  }

  // The view subscribes here to mirror every state change at once.
  void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

 protected:
  void Changed() const {
    if (observer_) observer_();
  }

 private:
  TComponent* owner_;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> owned_;
  std::function<void()> observer_;
};

template <class T>
bool Is(const TComponent* c) {
  return dynamic_cast<const T*>(c) != nullptr;
}

// Checked cast: raises EInvalidCast on a component of another kind.
template <class T>
T* As(TComponent* c) {
  if (auto* t = dynamic_cast<T*>(c)) return t;
  throw EInvalidCast();
}

// A visible control: placed in a parent (form, page or group box) at left, top, width x height.
class TControl : public TComponent {
 public:
  TControl(TComponent* owner, std::string name, TControl* parent);

  TControl* Parent() const { return parent_; }
  // The controls placed in this one, in creation order.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // The same in keyboard order: by tab order, the controls that take no focus first.
  std::vector<TControl*> ControlsInTabOrder() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);

  // Keyboard order among the parent's controls; -1 for controls that take no focus.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

 private:
  TControl* parent_;
  std::vector<TControl*> controls_;
  bool enabled_ = true;
  TColor color_ = TColor::clBtnFace;
  std::string caption_;
  TFont font_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabOrder_ = -1;
};

}  // namespace forms
