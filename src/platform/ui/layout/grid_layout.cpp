/*
 * Places members in equal cells. Cells settles the number of columns and rows, and Extent turns
 * that into a size with padding; the content sizes and Arrange both build on these two. The block
 * as a whole is shifted by the width left over, so a last row that is not full starts under the
 * first column.
 */
#include "platform/ui/layout/grid_layout.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<Layout>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("constraint", &GridLayout::constraint)
      .Field("constraintCount", &GridLayout::constraintCount)
      .Field("justify", &GridLayout::justify);
}

Vec2i GridLayout::Cells(int count, float width) const {
  // A line of n cells has n - 1 gaps, hence the added spacing: width 320, cells of 100 and gaps of
  // 10 give 330.01 / 110, so 3 columns. The 0.01 keeps rounding from losing the last one.
  const float fitting =
      (width - PaddingSize().x + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f);
  const int fixed =
      std::max(constraint == GridConstraint::flexible ? static_cast<int>(fitting) : constraintCount, 1);
  // Rounds up: 7 members in 3 columns take (7 + 2) / 3 = 3 rows.
  const int other = (count + fixed - 1) / fixed;
  return constraint == GridConstraint::rows ? Vec2i(other, fixed) : Vec2i(fixed, other);
}

Vec2 GridLayout::Extent(Vec2i cells) const {
  // Without members the spacing taken off would go below zero; the floor leaves just the padding.
  return glm::max(Vec2(cells) * (cellSize + spacing) - spacing, Vec2(0)) + PaddingSize();
}

float GridLayout::ContentWidth() const { return Extent(Cells(static_cast<int>(Members().size()), 0)).x; }
float GridLayout::ContentHeight(float width) const {
  return Extent(Cells(static_cast<int>(Members().size()), width)).y;
}

void GridLayout::Arrange(Vec2 size) {
  const std::vector<UiRect*> members = Members();
  const Vec2i cells = Cells(static_cast<int>(members.size()), size.x);
  const Vec2 first{std::max(size.x - Extent(cells).x, 0.0f) * Share(justify), 0};
  int index = 0;
  for (UiRect* member : members) {
    const Vec2i cell = constraint == GridConstraint::rows ? Vec2i(index / cells.y, index % cells.y)
                                                          : Vec2i(index % cells.x, index / cells.x);
    Put(*member, size, first + Vec2(cell) * (cellSize + spacing), cellSize);
    ++index;
  }
}

}  // namespace platform
