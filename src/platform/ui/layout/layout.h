#pragma once

#include "platform/ui/widget.h"

namespace platform {

enum class Align { start, center, end };  ///< The start is the left, or the top.

/// Places the active children of its object that are neither floating nor blank.
class Layout : public Widget {
 public:
  static void Describe(Type<Layout>& type);

  Vec4 padding;  ///< Left, top, right, bottom.

  void OnDisable() override;

 protected:
  std::vector<UiRect*> Members() const;
  Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
  /// `corner` counts from the top left of the padded area, y down.
  void Put(UiRect& member, Vec2 ownSize, Vec2 corner, Vec2 size) const;
  static float Share(Align align) { return static_cast<float>(align) / 2; }
};

}  // namespace platform
