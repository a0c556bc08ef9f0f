#pragma once

#include <vector>

#include "gameplay/modes/border_line.h"
#include "platform/scene/component.h"

namespace Calculations {

/// The oriented box of a floor block: whether a player stands over it and how high its top is.
struct BorderInfo {
  /// The corners shrink by `delta` before `center` maps them, so that a seam between blocks is in neither.
  void UpdateVertexes(platform::Vec3 delta);
  void UpdateHorEdges();
  void UpdateVertEdges();
  /// Recomputes the corners; the edges are appended to the lists that exist.
  void Update(platform::Vec3 delta);

  const std::vector<platform::Vec3>& BorderVertexes();
  const std::vector<Line>& HorizontalEdges();  ///< The footprint, at y = 0.
  const std::vector<Line>& VerticalEdges();

  float Top() { return BorderVertexes()[4].y; }
  float Bottom() { return BorderVertexes()[3].y; }
  float Left() { return BorderVertexes()[3].x; }
  float Right() { return BorderVertexes()[2].x; }
  float Front() { return BorderVertexes()[3].z; }
  float Back() { return BorderVertexes()[4].z; }

  platform::Mat4 center{1};       ///< Local corners to world points; the translation is the box's centre.
  platform::Vec3 originalSize{};  ///< In world units.
  platform::Vec3 size{};          ///< Divided by the world scale, which `center` applies again.

 private:
  std::vector<platform::Vec3> _borderVertexes;
  std::vector<Line> _horizontalEdges;
  std::vector<Line> _verticalEdges;
};

/// Holds a block's box, measured from what the block draws when the scene gives none.
class ObjectBorderManager : public platform::Component {
 public:
  static void Describe(platform::Type<ObjectBorderManager>& type);
  /// Measured on first use, once what the block draws is loaded.
  BorderInfo& Border();

 private:
  BorderInfo _border;
  bool measured_ = false;
};

}  // namespace Calculations
