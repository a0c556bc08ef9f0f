#pragma once

#include "platform/ui/widget.h"

namespace platform {

enum class AspectMode { heightFromWidth, widthFromHeight, insideParent };

/// Keeps a rectangle's shape.
class AspectFitter : public Widget {
 public:
  static void Describe(Type<AspectFitter>& type);

  float ratio = 1;  ///< Width over height. At 0 or less the rectangle is left alone.
  AspectMode mode = AspectMode::heightFromWidth;

  float ContentHeight(float width) const override { return ratio > 0 ? width / ratio : 0; }
  void OnLateUpdate() override;
};

}  // namespace platform
