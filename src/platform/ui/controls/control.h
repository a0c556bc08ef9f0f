#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointers.h"
#include "platform/ui/widget.h"

namespace platform {

/// Something to press. It darkens, with everything below it, while it is held, and fades when disabled.
class Control : public Widget, public PressListener {
 public:
  static void Describe(Type<Control>& type);
  /// Raised when any button or toggle is clicked, before that one's own event.
  static Event<>& AnyClicked();

  bool interactable = true;

  bool Held() const { return fingers_ > 0; }
  bool CatchesTouches() const override { return true; }
  void Restyle(Placement& placement) const override;
  void OnPress(const Pointer&) override { ++fingers_; }
  void OnRelease(const Pointer&) override { fingers_ = std::max(fingers_ - 1, 0); }
  void OnDisable() override {
    Widget::OnDisable();
    fingers_ = 0;
  }

 private:
  int fingers_ = 0;
};

}  // namespace platform
