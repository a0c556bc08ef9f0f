#pragma once

#include <functional>
#include <string>

namespace Marketplace::Roulette {

class QZRouleteUI;

/// Opens an owned case on the roulette. The case-opening panel is made once, on the pop-up canvas, and
/// made again after it has gone.
class CaseOpening {
 public:
  /// The panel, made from the template "CaseOpenPanel" when there is none; null without the template or a
  /// pop-up canvas.
  static QZRouleteUI* OpenPanel();
  /// Takes one case of `id` out of the inventory, once the panel stands ready for it, and leaves the spin
  /// to the player; "One More" opens the next one the same way. After each drop is granted the
  /// customization screen is refreshed and `onItem` runs. Nothing happens for a case that is not owned or
  /// that has nothing to draw.
  static void OpenCase(const std::string& id, std::function<void()> onItem = {});
};

}  // namespace Marketplace::Roulette
