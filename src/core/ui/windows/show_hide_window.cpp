/*
 * Animates a window by scaling its body evenly between nothing and full size, a step each frame.
 * `Show` and `Hide` set `State`, and `ScaleStep`, run by `OnUpdate`, does the moving. When the
 * target scale is reached it puts `State` back to `Stop` and fires the event for that direction.
 */
#include "core/ui/windows/show_hide_window.h"

#include <algorithm>

#include "platform/base/math.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Utility::UIElements {

VELTO_COMPONENT(ShowHideWindow);

void ShowHideWindow::Describe(platform::Type<ShowHideWindow>& type) {
  type.Field("canvasGroup", &ShowHideWindow::canvasGroup)
      .Field("BodyRect", &ShowHideWindow::BodyRect)
      .Field("ScaleSpeed", &ShowHideWindow::ScaleSpeed)
      .Field("OnShowStopEvent", &ShowHideWindow::OnShowStopEvent)
      .Field("OnHideStopEvent", &ShowHideWindow::OnHideStopEvent)
      .Field("autoShow", &ShowHideWindow::autoShow)
      .Method("Show", &ShowHideWindow::Show)
      .Method("Hide", &ShowHideWindow::Hide)
      .Method(
          "SetScrollDefault", +[](const platform::Ref<platform::ScrollView>& view) {
            if (view) SetScrollDefault(*view);
          });
}

void ShowHideWindow::Show() {
  // Growth starts from nothing even if the window is already open or half hidden.
  Body().SetLocalScale(platform::Vec3(0));
  State = States::Show;
}

void ShowHideWindow::Hide() { State = States::Hide; }

void ShowHideWindow::SetScrollDefault(platform::ScrollView& view) {
  // An axis that the view does not scroll keeps its progress.
  view.SetProgress({view.horizontal ? 1.f : view.Progress().x, view.vertical ? 0.f : view.Progress().y});
}

void ShowHideWindow::SetDefaultHorizontal(platform::SceneObject& rect) {
  rect.SetLocalPosition({0, rect.LocalPosition().y, rect.LocalPosition().z});
}

void ShowHideWindow::SetDefaultVertical(platform::SceneObject& rect) {
  rect.SetLocalPosition({rect.LocalPosition().x, 0, rect.LocalPosition().z});
}

void ShowHideWindow::OnEnable() {
  if (autoShow) Show();
}

platform::SceneObject& ShowHideWindow::Body() { return BodyRect ? *BodyRect : Object(); }

void ShowHideWindow::SetInteractive(bool interactive) {
  if (!canvasGroup) return;
  canvasGroup->interactable = interactive;
  canvasGroup->blocks = interactive;
}

bool ShowHideWindow::ScaleTowards(float target) {
  // Each axis moves by the step, so that a window takes 1 / `ScaleSpeed` seconds whatever its shape.
  const float step = ScaleSpeed * platform::Time::Delta();
  platform::Vec3 scale = Body().LocalScale();
  // The clamp stops an axis from passing its target: at 0.95 with a step of 0.1 it moves 0.05 and
  // lands on 1, so the exact comparison below can succeed. `ScaleSpeed` must not be negative,
  // since `std::clamp` needs its lower bound no greater than its upper.
  for (int axis = 0; axis < 3; ++axis) scale[axis] += std::clamp(target - scale[axis], -step, step);
  Body().SetLocalScale(scale);
  return scale == platform::Vec3(target);
}

void ShowHideWindow::ScaleStep() {
  if (State == States::Show) {
    SetInteractive(true);
    if (ScaleTowards(1)) {
      // Set before the event, so that a listener which calls `Hide` or `Show` is not overruled; a
      // `Hide` from there begins to shrink in this same frame.
      State = States::Stop;
      OnShowStopEvent.Invoke();
    }
  }
  if (State == States::Hide && ScaleTowards(0)) {
    SetInteractive(false);
    State = States::Stop;
    OnHideStopEvent.Invoke();
    Object().SetActive(false);
  }
}

}  // namespace Utility::UIElements
