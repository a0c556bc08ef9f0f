#pragma once

#include "platform/ui/layout/layout.h"

namespace platform {

enum class GridConstraint { flexible, columns, rows };

/// Puts children into cells of one size: row by row, or column by column when the rows are fixed.
class GridLayout : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cellSize{100};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::flexible;  ///< Flexible: as many columns as fit.
  int constraintCount = 1;
  Align justify = Align::center;  ///< Of the columns in the width.

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Arrange(Vec2 size) override;

 private:
  Vec2i Cells(int count, float width) const;
  Vec2 Extent(Vec2i cells) const;
};

}  // namespace platform
