#pragma once

#include "platform/ui/layout/layout.h"

namespace platform {

/// Lines children up. Along the line, one without a size is as long as its content, and in a row gives way
/// when room is short; across it, one without a size is stretched.
class Stack : public Layout {
 public:
  static void Describe(Type<Stack>& type);

  float spacing = 0;
  Align justify = Align::start;  ///< Along the line, when nothing grows.
  Align align = Align::center;   ///< Across it.

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Arrange(Vec2 size) override;

 protected:
  explicit Stack(int axis) : axis_(axis) {}

 private:
  /// The members' sizes in that much room. A negative height is as much as they want.
  std::vector<Vec2> Sizes(const std::vector<UiRect*>& members, Vec2 room) const;
  void Distribute(const std::vector<UiRect*>& members, std::vector<Vec2>& sizes, float room) const;
  Vec2 Extent(const std::vector<Vec2>& sizes) const;

  int axis_;
};

class Row : public Stack {
 public:
  Row() : Stack(0) {}
};

class Column : public Stack {
 public:
  Column() : Stack(1) {}
};

}  // namespace platform
