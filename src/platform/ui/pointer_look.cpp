#include "platform/ui/pointer_look.h"

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/scene/types/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointers.h"

namespace platform {
namespace {

bool ClickedOnTheView() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.finger == Touch::kMouse && touch.phase == TouchPhase::Began &&
        !Pointers::At(touch.position).object)
      return true;
  }
  return false;
}

}  // namespace

VELTO_COMPONENT(PointerLook);

void PointerLook::Describe(Type<PointerLook>& type) {
  type.Field("scale", &PointerLook::scale)
      .Field("onLook", &PointerLook::onLook)
      .Field("onBack", &PointerLook::onBack)
      .Order(-30);
}

void PointerLook::OnEnable() { Input::SetPointerCaptured(true); }
void PointerLook::OnDisable() { Input::SetPointerCaptured(false); }

bool PointerLook::Screens::StillHolds(const Canvas* own) const {
  if (changesOfAll != WatchedChangeCount() || size != Screen::Size() || ownOrder != (own ? own->order : 0))
    return false;
  // The same screens are there, as one that comes or goes counts as a change of all.
  for (const auto& [canvas, order, changes] : higher) {
    if (canvas->order != order || canvas->Changes() != changes) return false;
  }
  return true;
}

// The walk over every higher screen is made again only once one of them, or the order, has changed.
bool PointerLook::Covered() {
  const Canvas* own = Object().GetInParents<Canvas>();
  if (coveredFor_ && coveredFor_->StillHolds(own)) return covered_;
  Screens now{.changesOfAll = WatchedChangeCount(), .size = Screen::Size(), .ownOrder = own ? own->order : 0};
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->OnScreen() && canvas->order > now.ownOrder)
      now.higher.emplace_back(canvas, canvas->order, canvas->Changes());
  }
  covered_ = FindCover();
  coveredFor_ = std::move(now);
  return covered_;
}

bool PointerLook::FindCover() const {
  const Canvas* own = Object().GetInParents<Canvas>();
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  bool covered = false;
  for (const Canvas* canvas : Canvas::All()) {
    if (!canvas->OnScreen() || canvas->order <= (own ? own->order : 0)) continue;
    canvas->Visit([&](const Widget& widget, const Placement& placement) {
      covered |= placement.touchable && widget.CatchesTouches() && placement.Shown().Contains(middle);
    });
  }
  return covered;
}

void PointerLook::OnUpdate() {
  // What covers the middle takes a walk over every higher screen, so it is asked only when it can matter:
  // a free pointer that nobody clicks or escapes stays as it is either way.
  const bool mayChange = Input::PointerCaptured() || freedForScreen_ || Input::KeyPressed(Key::Escape);
  if (!mayChange && !ClickedOnTheView()) return;
  if (Covered()) {
    if (Input::PointerCaptured()) {
      Input::SetPointerCaptured(false);
      freedForScreen_ = true;
    }
    return;
  }
  if (std::exchange(freedForScreen_, false)) Input::SetPointerCaptured(true);
  if (Input::KeyPressed(Key::Escape)) {
    Input::Consume(Key::Escape);
    if (Input::PointerCaptured()) {
      Input::SetPointerCaptured(false);
    } else {
      onBack.Invoke();
    }
    return;
  }
  if (!Input::PointerCaptured()) {
    if (ClickedOnTheView()) Input::SetPointerCaptured(true);
    return;
  }
  if (Input::MouseDelta() != Vec2()) onLook.Invoke(Input::MouseDelta() * scale);
}

}  // namespace platform
