/*
 * Fits a grid into the area of `cotrlollerTarget` by dividing that area, less the free space, into
 * `constraints` columns and rows. Refresh works in one pass: free space, cell size, gaps and last
 * the optional frame, with later steps building on earlier ones. It runs on start, on a reported
 * rectangle change and when OnUpdate sees a different number of active children. The frame step
 * reads the stored `childCount`, which therefore has to be current before Refresh is called.
 */
#include "core/ui/fitters/grid_layout_pro.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Utility {
namespace {

// Part of the free space that goes into the gaps: all for `in` alone, half when `out` is set too,
// none without `in`.
float Share(bool in, bool out) { return in && out ? 0.5f : in ? 1.0f : 0.0f; }

}  // namespace

VELTO_COMPONENT(GridLayoutPro);

void GridLayoutPro::AxisFlags::Describe(platform::Type<AxisFlags>& type) {
  type.Field("x", &AxisFlags::x).Field("y", &AxisFlags::y);
}

void GridLayoutPro::Describe(platform::Type<GridLayoutPro>& type) {
  type.Base<RectChangesListenerBase>()
      .Field("isactive", &GridLayoutPro::isactive)
      .Field("cotrlollerTarget", &GridLayoutPro::cotrlollerTarget)
      .Field("autoscaleTarget", &GridLayoutPro::autoscaleTarget)
      .Field("maxScaleTarget", &GridLayoutPro::maxScaleTarget)
      .Field("minCount", &GridLayoutPro::minCount)
      .Field("constraints", &GridLayoutPro::constraints)
      .Field("spacing", &GridLayoutPro::spacing)
      .Field("GridsizeAxis", &GridLayoutPro::GridsizeAxis)
      .Field("AutoSpacing", &GridLayoutPro::AutoSpacing)
      .Field("saveproportions", &GridLayoutPro::saveproportions)
      .Field("proportionval", &GridLayoutPro::proportionval)
      .Field("outspacing", &GridLayoutPro::outspacing)
      .Field("inspacing", &GridLayoutPro::inspacing)
      .Method("Refresh", &GridLayoutPro::Refresh)
      .Method("RefreshChildCount", &GridLayoutPro::RefreshChildCount);
}

platform::GridLayout* GridLayoutPro::Grid() {
  if (!_targetGrid) _targetGrid = Object().Get<platform::GridLayout>();
  return _targetGrid;
}

int GridLayoutPro::ActiveChildCount() const {
  return static_cast<int>(std::ranges::count_if(
      Object().Children(), [](const platform::SceneObject* child) { return child->ActiveInHierarchy(); }));
}

void GridLayoutPro::OnUpdate() {
  RectChangesListenerBase::OnUpdate();
  // The count is stored before Refresh, which reads it to size the frame.
  if (const int active = ActiveChildCount(); active != childCount) {
    childCount = active;
    Refresh();
  }
}

void GridLayoutPro::Refresh() {
  platform::GridLayout* grid = Grid();
  if (!isactive || !grid || !cotrlollerTarget) return;
  const platform::Vec2 area = cotrlollerTarget->Size();
  const float W = area.x;
  const float H = area.y;
  const float cx = constraints.x;
  const float cy = constraints.y;
  const float sx = spacing.x;
  const float sy = spacing.y;

  const platform::Vec2 configured{sx * (cx - 1), sy * (cy - 1)};
  // With square cells, `a` is the width left when cells are as high as a row, and `b` the height
  // left when they are as wide as a column. For a 500 by 200 area with 4 by 2 cells, a = 500 - 4 *
  // 100 = 100 and b = 200 - 2 * 125 = -50.
  const float a = W - cx * (H / cy);
  const float b = H - cy * (W / cx);
  platform::Vec2 free = configured;
  switch (AutoSpacing) {
    case Autosp::none:
      break;
    case Autosp::horizontal:
      free = {a > 0 ? a : configured.x, configured.y};
      break;
    case Autosp::vertical:
      free = {configured.x, b > 0 ? b : configured.y};
      break;
    case Autosp::automatic:
      // For positive constraints the two have opposite signs or are both zero, so the last branch
      // is the exact fit, which drops the configured spacing too.
      if (a >= 0 && b < 0) {
        free = {a + configured.x, configured.y};
      } else if (a < 0 && b >= 0) {
        free = {configured.x, b + configured.y};
      } else {
        free = {0, 0};
      }
      break;
  }

  const float columns = std::trunc(cx);
  const float rows = std::trunc(cy);
  // Starts from the current size, so an axis that is not computed below keeps its value.
  platform::Vec2 cell = grid->cellSize;
  switch (GridsizeAxis) {
    case Gridsizeaxis::all: {
      float w = (W - free.x) / columns;
      float h = (H - free.y) / rows;
      if (saveproportions) {
        if (w > h) {
          w *= proportionval;
        } else if (h > w) {
          h *= proportionval;
        }
      }
      cell = {w, h};
      break;
    }
    case Gridsizeaxis::horizontal: {
      const float w = (W - free.x) / columns;
      cell = {w, saveproportions ? w * proportionval : cell.y};
      break;
    }
    case Gridsizeaxis::vertical: {
      const float h = (H - free.y) / rows;
      cell = {saveproportions ? h * proportionval : cell.x, h};
      break;
    }
  }
  grid->cellSize = cell;
  const bool fixedColumns = grid->constraint == platform::GridConstraint::columns;
  grid->constraintCount = static_cast<int>(fixedColumns ? columns : rows);

  // Four columns have three gaps; the floor of 1 avoids dividing by zero for a single column. 100
  // free units over 4 columns give 33.3 per gap, or 16.7 when half goes outside.
  const float gx = cx > 1 ? cx - 1 : 1;
  const float gy = cy > 1 ? cy - 1 : 1;
  grid->spacing = {Share(inspacing.x, outspacing.x) * free.x / gx,
                   Share(inspacing.y, outspacing.y) * free.y / gy};

  if (!autoscaleTarget) return;
  const int n = childCount;
  const int k = std::max(grid->constraintCount, 1);
  // Lines needed for the children, rounded up; integer division would drop a part-filled line. 7
  // children at 3 per line give 3 lines.
  const int spread = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(k)));
  platform::Vec2 size{0, 0};
  if (fixedColumns) {
    const int across = std::max(std::min(n, k), minCount.x);
    const int down = std::max(minCount.y, spread);
    // Each cell counts with one configured `spacing`, the last one included, and not with the gap
    // computed above.
    size = {(cell.x + sx) * static_cast<float>(across), (cell.y + sy) * static_cast<float>(down)};
  } else if (grid->constraint == platform::GridConstraint::rows) {
    const int down = std::max(std::min(n, k), minCount.y);
    const int across = std::max(minCount.x, spread);
    size = {(cell.x + sx) * static_cast<float>(across), (cell.y + sy) * static_cast<float>(down)};
  }
  autoscaleTarget->SetAnchor(platform::Vec2(0.5f));
  const platform::Vec2 most = maxScaleTarget ? maxScaleTarget->Size() : size;
  autoscaleTarget->size = {std::min(most.x, size.x), std::min(most.y, size.y)};
}

}  // namespace Utility
