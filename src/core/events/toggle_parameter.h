#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/ui/controls/toggle.h"

namespace Utility::Animators {

/// Mirrors a toggle into a bool parameter of an animator, such as a switch whose knob slides.
class ToggleParameter : public platform::Component {
 public:
  static void Describe(platform::Type<ToggleParameter>& type);

  void Changed(bool on);
  void OnEnable() override;
  /// A toggle can be shown in a state without raising a change (a setting drawn as it is saved), so the
  /// animator follows what the toggle shows, not only what it hears.
  void OnUpdate() override;

  platform::Ref<platform::Toggle> ToggleObject;
  platform::Ref<platform::Animator> Controller;
  std::string Parameter;
  /// On enabling, the animator jumps to the end state of the switch instead of playing its way there.
  bool forceStateOnEnable = true;
  std::string OnForceState = "ToggleBlopperOnRight";
  std::string OffForceState = "ToggleBlopperOnLeft";

 private:
  bool listening_ = false;
};

}  // namespace Utility::Animators
