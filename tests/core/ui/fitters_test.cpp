/*
 * Spawns small interface trees from JSON, steps the app and compares what the fitters computed
 * with exact numbers. The grid fitter writes spacing and column count to the grid layout on its
 * own object and can size a separate frame, the size filter sums heights, and the aspect
 * controller turns a child count into a ratio. Inactive children are left out of these counts and
 * sums. The last test covers a listener that reports changes of a rectangle as events.
 */
#include "core/ui/fitters/aspect_ratio_controller.h"
#include "core/ui/fitters/grid_layout_pro.h"
#include "core/ui/fitters/rect_changes_listener.h"
#include "core/ui/fitters/size_filter_pro.h"
#include "platform/ui/layout/grid_layout.h"
#include "support/app_test.h"

namespace Utility {
namespace {

using Fitters = support::AppTest;

TEST_F(Fitters, AGridSharesItsFreeSpaceBetweenAndOutsideItsCells) {
  struct Case {
    const char* flags;
    platform::Vec2 constraints;
    platform::Vec2 spacing;
  };
  // Three columns and two rows give gaps of 10 by 10 without outer spacing. Outer spacing halves
  // them to 5, switching inner spacing off on x leaves 0 there, and a single column has no gap to
  // fill, so x is 0 again.
  for (const Case& test : {Case{R"("outspacing": {"x": false, "y": false})", {3, 2}, {10, 10}},
                           Case{R"("outspacing": {"x": true, "y": true})", {3, 2}, {5, 5}},
                           Case{R"("inspacing": {"x": false, "y": true})", {3, 2}, {0, 10}},
                           Case{R"("outspacing": {"x": false, "y": false})", {1, 2}, {0, 10}}}) {
    // The flags of the case become the last member of the component's JSON, so they carry no
    // trailing comma.
    auto& grid =
        *Spawn(std::string(
                   R"({"components": {"UiRect": {"size": [320, 210]}, "GridLayout": {"constraint": "columns"},
        "GridLayoutPro": {"cotrlollerTarget": ".", "spacing": [10, 10], "AutoSpacing": "none", "constraints": [)") +
               std::to_string(test.constraints.x) + ", " + std::to_string(test.constraints.y) + "], " +
               test.flags + "}}}")
             .Get<GridLayoutPro>();
    Step();
    const auto& layout = *grid.Object().Get<platform::GridLayout>();
    EXPECT_EQ(layout.spacing, test.spacing) << test.flags << " " << test.constraints.x;
    EXPECT_EQ(layout.constraintCount, static_cast<int>(test.constraints.x));
  }
}

TEST_F(Fitters, AGridRefitsWhenAChildIsSwitchedOnAndSizesItsFrameToItsContent) {
  auto& grid =
      *Spawn(R"({"components": {"UiRect": {"size": [300, 300]}, "GridLayout": {"constraint": "columns"},
      "GridLayoutPro": {"cotrlollerTarget": ".", "autoscaleTarget": "Frame", "maxScaleTarget": "Most", "constraints": [3, 3]}},
      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D", "active": false},
                   {"name": "Frame", "active": false, "components": {"UiRect": {}}}, {"name": "Most", "active": false, "components": {"UiRect": {"size": [250, 1000]}}}]})")
           .Get<GridLayoutPro>();
  Step(2);
  // D, Frame and Most are inactive and do not count. The three others fill one row of 300 by 100,
  // and the width is then cut to the 250 of `Most`.
  EXPECT_EQ(grid.childCount, 3);
  const platform::UiRect& frame = *grid.autoscaleTarget;
  EXPECT_EQ(frame.size, platform::Vec2(250, 100));  // three cells of 100 across, held to the most
  // Switching the child on is enough: the grid notices it in the next step without being called.
  // The fourth cell opens a second row, so the height becomes 200, still below the limit of 1000.
  grid.Object().Find("D")->SetActive(true);
  Step();
  EXPECT_EQ(grid.childCount, 4);
  EXPECT_EQ(frame.size, platform::Vec2(250, 200));
}

TEST_F(Fitters, ASizeFilterAddsTheHeightsOfItsActiveChildren) {
  auto& filter =
      *Spawn(R"({"components": {"SizeFilterPro": {"type": "FromChildsHeight", "updateType": "Called"}},
      "children": [{"name": "A", "components": {"UiRect": {"size": [10, 100]}}},
                   {"name": "B", "active": false, "components": {"UiRect": {"size": [10, 50]}}},
                   {"name": "C", "components": {"UiRect": {"size": [10, 30]}}}]})")
           .Get<SizeFilterPro>();
  Step();
  // With the update type `Called`, the test asks for the fit itself.
  filter.Generate();
  // A and C give 100 + 30 = 130, and the 50 of the inactive B is left out. Only the height is
  // fitted, so the width stays 0.
  EXPECT_EQ(platform::UiRect::Of(filter.Object()).size, platform::Vec2(0, 130));
}

TEST_F(Fitters, AnAspectFromNoActiveChildIsZeroOnEitherAxis) {
  // The only child is inactive, so the count is 0 on both axes. The ratio must then be 0 and not
  // the result of dividing by zero.
  for (const char* axis : {"Horizontall", "Vertical"}) {
    auto& controller =
        *Spawn(
             std::string(
                 R"({"components": {"AspectFitter": {}, "AspectRatioController": {"controllType": "FromActiveChildCount", "axis": ")") +
             axis + R"("}}, "children": [{"active": false}]})")
             .Get<AspectRatioController>();
    Step();
    EXPECT_EQ(controller.Object().Get<platform::AspectFitter>()->ratio, 0) << axis;
  }
}

TEST_F(Fitters, AWatchedRectangleReportsWhatChangedOnlyOnce) {
  auto& watcher = *Spawn(R"({"components": {"UiRect": {"pivot": [0, 1]}, "RectChangesListener": {}}})")
                       .Get<RectChangesListener>();
  std::vector<platform::Vec2> pivots;
  // Added before the first step, so the starting pivot is reported as well.
  watcher.onPivotChange.AddListener(&watcher, [&](const platform::Vec2& pivot) { pivots.push_back(pivot); });
  Step(3);
  platform::UiRect::Of(watcher.Object()).pivot = {1, 1};
  Step(2);
  // Five steps give two reports: the starting pivot once and the changed one once, with nothing
  // for the steps in which it stayed the same.
  EXPECT_THAT(pivots, testing::ElementsAre(platform::Vec2(0, 1), platform::Vec2(1, 1)));
}

}  // namespace
}  // namespace Utility
