#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

class Canvas;

/// Steers the view with the mouse while a run is on screen. It holds the pointer while enabled; Escape
/// lets go of it, a click on the view (not on a control) takes it again, and Escape with the pointer free
/// is Back. While a screen of a higher order, such as a pop-up, takes touches over the middle of the view,
/// the pointer is free and Escape is left to that screen; a strip at an edge, such as a banner, leaves both.
class PointerLook : public Component {
 public:
  static void Describe(Type<PointerLook>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  float scale = 1;     ///< Of the motion in pixels.
  Event<Vec2> onLook;  ///< Each frame in which the pointer moved while held.
  Event<> onBack;

 private:
  /// What the answer to whether the middle is covered depends on.
  struct Screens {
    std::uint64_t changesOfAll = 0;
    Vec2i size;
    int ownOrder = 0;
    std::vector<std::tuple<const Canvas*, int, std::uint64_t>> higher;  ///< With their order and changes.
    bool StillHolds(const Canvas* own) const;
  };

  bool Covered();
  bool FindCover() const;

  bool freedForScreen_ = false;
  bool covered_ = false;
  std::optional<Screens> coveredFor_;  ///< What the last answer holds for.
};

}  // namespace platform
