#pragma once

#include "platform/ui/widget.h"

namespace platform {

/// Fades, disables or cuts off an object together with everything below it.
class UiGroup : public Widget {
 public:
  static void Describe(Type<UiGroup>& type);

  Watched<float> opacity{this, 1};
  bool interactable = true;          ///< Else its controls take no presses.
  Watched<bool> blocks{this, true};  ///< Else touches pass through it.
  Watched<bool> mask{this, false};   ///< Nothing outside its rectangle is shown or can be touched.

  void Restyle(Placement& placement) const override;
};

}  // namespace platform
