/*
 * Lines members up along axis_, 0 for x and 1 for y, with 1 - axis_ as the direction across. Sizes
 * settles widths before heights, because a wanted height depends on the width, and Distribute fits
 * the sizes to the room along the line. ContentHeight and Arrange share Sizes; the former passes a
 * negative height, which turns off stretching and sharing in that direction.
 */
#include "platform/ui/layout/stack.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Row);
VELTO_COMPONENT(Column);

void Stack::Describe(Type<Stack>& type) {
  type.Base<Layout>()
      .Field("spacing", &Stack::spacing)
      .Field("justify", &Stack::justify)
      .Field("align", &Stack::align);
}

Vec2 Stack::Extent(const std::vector<Vec2>& sizes) const {
  Vec2 extent;
  for (const Vec2& size : sizes) {
    // The first element is known by its address, so the loop has to take references; a copy would
    // get spacing too.
    extent[axis_] += size[axis_] + (&size == sizes.data() ? 0 : spacing);
    extent[1 - axis_] = std::max(extent[1 - axis_], size[1 - axis_]);
  }
  return extent;
}

void Stack::Distribute(const std::vector<UiRect*>& members, std::vector<Vec2>& sizes, float room) const {
  // Growing members share the room by their weights, whatever their content.
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i]->grow > 0) sizes[i][axis_] = std::max(members[i]->size[axis_], 0.0f);
  }
  const float spare = room - Extent(sizes)[axis_];
  const auto weight = [&](std::size_t i) {
    // With room to spare the grow values are the weights. When room is short, only members of a
    // row without a width of their own give way, in proportion to their current width: 100 and 300
    // in a room of 320 are 80 over and become 80 and 240.
    return spare >= 0 ? members[i]->grow.Get() : axis_ == 0 && members[i]->size.x <= 0 ? sizes[i].x : 0;
  };
  float total = 0;
  for (std::size_t i = 0; i < members.size(); ++i) total += weight(i);
  for (std::size_t i = 0; i < members.size() && total > 0; ++i) {
    sizes[i][axis_] = std::max(sizes[i][axis_] + spare * weight(i) / total, 0.0f);
  }
}

std::vector<Vec2> Stack::Sizes(const std::vector<UiRect*>& members, Vec2 room) const {
  const auto stretched = [&](const UiRect& member, int axis) {
    const bool fitted = member.fit == Fit::both || member.fit == (axis == 0 ? Fit::width : Fit::height);
    return axis != axis_ && room[axis] >= 0 && member.size[axis] <= 0 && !fitted;
  };
  std::vector<Vec2> sizes;
  for (const UiRect* member : members) {
    const float width = stretched(*member, 0) ? room.x : member->WantedWidth();
    sizes.emplace_back(axis_ == 1 ? std::min(width, room.x) : width, 0);
  }
  // A row shares out its width before any height is asked for, so text that is squeezed narrower
  // can report the height it then needs.
  if (axis_ == 0) Distribute(members, sizes, room.x);
  for (std::size_t i = 0; i < members.size(); ++i) {
    sizes[i].y = stretched(*members[i], 1) ? room.y : members[i]->WantedHeight(sizes[i].x);
  }
  if (axis_ == 1 && room.y >= 0) Distribute(members, sizes, room.y);
  return sizes;
}

float Stack::ContentWidth() const {
  std::vector<Vec2> sizes;
  for (const UiRect* member : Members()) sizes.emplace_back(member->WantedWidth(), 0);
  return Extent(sizes).x + PaddingSize().x;
}

float Stack::ContentHeight(float width) const {
  return Extent(Sizes(Members(), {std::max(width - PaddingSize().x, 0.0f), -1})).y + PaddingSize().y;
}

void Stack::Arrange(Vec2 size) {
  const std::vector<UiRect*> members = Members();
  const Vec2 room = glm::max(size - PaddingSize(), Vec2(0));
  const std::vector<Vec2> sizes = Sizes(members, room);
  Vec2 corner;
  // Negative when the members are longer than the room: 40 too long and centred, the line starts
  // 20 before the padded area.
  corner[axis_] = (room - Extent(sizes))[axis_] * Share(justify);
  for (std::size_t i = 0; i < members.size(); ++i) {
    corner[1 - axis_] = (room - sizes[i])[1 - axis_] * Share(align);
    Put(*members[i], size, corner, sizes[i]);
    corner[axis_] += sizes[i][axis_] + spacing;
  }
}

}  // namespace platform
