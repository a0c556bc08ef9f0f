#pragma once

#include "platform/scene/event.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/ui_group.h"

namespace Utility::UIElements {

/// A window that grows from nothing when it is shown and shrinks away when it is hidden. It takes input
/// only while it is shown, so that a closing window cannot be pressed.
class ShowHideWindow : public platform::Component {
 public:
  enum class States { Show, Stop, Hide };

  static void Describe(platform::Type<ShowHideWindow>& type);

  void Show();
  virtual void Hide();
  void HideWithoutShowingLast() { Hide(); }
  /// Back to the top of the scroll view, where a bar at 1 puts it; sideways, to its right end.
  static void SetScrollDefault(platform::ScrollView& view);
  static void SetDefaultHorizontal(platform::SceneObject& rect);
  static void SetDefaultVertical(platform::SceneObject& rect);

  void OnEnable() override;
  void OnUpdate() override { ScaleStep(); }

  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::SceneObject> BodyRect;  ///< This object when none is given.
  float ScaleSpeed = 1;                           ///< Of the scale, per second.
  platform::Event<> OnShowStopEvent;
  platform::Event<> OnHideStopEvent;
  bool autoShow = true;
  States State = States::Show;

 protected:
  /// One frame of growing or shrinking.
  void ScaleStep();

 private:
  platform::SceneObject& Body();
  void SetInteractive(bool interactive);
  /// True once the body has reached the scale.
  bool ScaleTowards(float target);
};

}  // namespace Utility::UIElements
