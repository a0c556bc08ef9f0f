/*
 * Clones its own object under `spPoint` and lays the clone over the original. `Spawn` clears the
 * old copy at once, but the new one waits for the end of the frame.
 */
#include "core/ui/navigation/ui_double_spawner.h"

#include "platform/scene/assets/template.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(UIDoubleSpawner);

void UIDoubleSpawner::Describe(platform::Type<UIDoubleSpawner>& type) {
  type.Field("onDuplicate", &UIDoubleSpawner::onDuplicate)
      .Field("spPoint", &UIDoubleSpawner::spPoint)
      .Method("Spawn", &UIDoubleSpawner::Spawn);
}

void UIDoubleSpawner::Spawn(int val) {
  if (!spPoint) return;
  if (!spPoint->Children().empty()) spPoint->Children().front()->Destroy();
  if (val == 1) StartRoutine(SpawnCopy());
}

platform::Routine UIDoubleSpawner::SpawnCopy() {
  co_await platform::EndOfFrame();
  // The target may have disappeared during the wait.
  if (!spPoint) co_return;
  if (!_rect) _rect = &platform::UiRect::Of(Object());
  const platform::Placement mine = _rect->Placed();
  platform::UiRect& point = platform::UiRect::Of(*spPoint);
  // Takes this object's origin to the screen and from there into the target's space, since the two
  // may have different parents.
  const platform::Vec2 spot = point.Placed().ToLocal(mine.ToScreen(platform::Vec2(0)));
  const platform::Vec2 size = _rect->Size();
  const platform::Vec2 pivot = _rect->pivot;

  platform::SceneObject& copy = platform::Clone(Object(), spPoint.Get(), [&](platform::SceneObject& made) {
    made.SetActive(true);
    made.SetPosition(Object().Position());
  });
  platform::UiRect& rect = platform::UiRect::Of(copy);
  // The position set below is measured from the target's pivot, so the anchor has to lie there
  // too.
  rect.SetAnchor(point.pivot);
  rect.pivot = pivot;
  rect.position = spot;
  rect.size = size;
  rect.margin = platform::Vec4();
  rect.floating = true;
  if (auto* spawner = copy.Get<UIDoubleSpawner>()) spawner->onDuplicate.Invoke();
}
