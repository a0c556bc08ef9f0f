/*
 * Turns a box into world corners, and the corners into edges for the footprint tests. The lists
 * are filled on first request and then kept, so a later change to center or size shows only after
 * an explicit update.
 */
#include "gameplay/modes/border_info.h"

#include <utility>

#include "gameplay/modes/math_pro.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Calculations {

void BorderInfo::UpdateVertexes(platform::Vec3 delta) {
  // With a size of 2 and a delta of 0.2 the corners lie 0.9 from the centre, measured before the
  // scale in center applies.
  const platform::Vec3 h = (size - delta) * 0.5f;
  // The order is relied on by index: 0 to 3 go round the bottom, so that UpdateHorEdges closes the
  // loop with 3 to 0, and Top, Left and the like read fixed corners.
  const platform::Vec3 local[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                                   {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {-h.x, h.y, h.z}, {h.x, h.y, h.z}};
  _borderVertexes.clear();
  for (const platform::Vec3& corner : local) _borderVertexes.emplace_back(center * platform::Vec4(corner, 1));
}

void BorderInfo::UpdateHorEdges() {
  const std::vector<platform::Vec3>& corners = BorderVertexes();
  const auto flat = [&](int index) { return platform::Vec3(corners[index].x, 0, corners[index].z); };
  for (int index = 0; index < 4; ++index)
    _horizontalEdges.emplace_back(flat(index), flat((index + 1) % 4), LineType::segment);
}

void BorderInfo::UpdateVertEdges() {
  const std::vector<platform::Vec3>& corners = BorderVertexes();
  for (const auto& [from, to] : {std::pair{0, 3}, {3, 7}, {7, 4}, {4, 0}})
    _verticalEdges.emplace_back(corners[from], corners[to], LineType::segment);
}

void BorderInfo::Update(platform::Vec3 delta) {
  UpdateVertexes(delta);
  UpdateHorEdges();
  UpdateVertEdges();
}

const std::vector<platform::Vec3>& BorderInfo::BorderVertexes() {
  if (_borderVertexes.empty()) UpdateVertexes(platform::Vec3(0.2f));
  return _borderVertexes;
}

const std::vector<Line>& BorderInfo::HorizontalEdges() {
  if (_horizontalEdges.empty()) UpdateHorEdges();
  return _horizontalEdges;
}

const std::vector<Line>& BorderInfo::VerticalEdges() {
  if (_verticalEdges.empty()) UpdateVertEdges();
  return _verticalEdges;
}

VELTO_COMPONENT(ObjectBorderManager);

void ObjectBorderManager::Describe(platform::Type<ObjectBorderManager>& /*type*/) {}

BorderInfo& ObjectBorderManager::Border() {
  // The flag is set whatever the measurement finds, so a block that draws nothing is not measured
  // again.
  if (!std::exchange(measured_, true)) _border = MathPro::Border(Object());
  return _border;
}

}  // namespace Calculations
