/*
 * Moves a row of elements under a fixed window and checks which one the selector settles on. Tests
 * either ask for an element by number or shift the content by hand through Place, then wait for
 * the glide to end. Each element notes its name when its select event runs, so a silent selection
 * can be told from one with its event.
 */
#include "core/ui/selectors/swipe_selector.h"

#include <fmt/core.h>

#include "platform/scene/world.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace Utility::UIElements::SlidingGroups {
namespace {

using support::Recorder;

/// Elements 200 wide in a window of three; the content moves left as the list goes on.
class SwipeSelectorTest : public support::UiTest {
 protected:
  SwipeSelector& Make(int elements) {
    // The inactive Layout child comes first even when there are no elements, so each element can
    // start with a comma and the JSON stays valid.
    std::string items = R"({"name": "Layout", "active": false})";
    for (int k = 0; k < elements; ++k) {
      // Doubled braces come out of fmt as single ones; only {0} is replaced, by the element's
      // index.
      items += fmt::format(R"json(, {{"name": "E{0}", "components": {{"UiRect": {{"size": [200, 0]}},
                 "SelectorElementEvents": {{"OnSelect": "Recorder.Note(E{0})"}}}}}})json",
                           k);
    }
    platform::SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}})");
    platform::SceneObject& object = Spawn(R"({"name": "Selector", "components": {
        "UiRect": {"size": [600, 100]}, "UiGroup": {"mask": true},
        "ScrollView": {"content": "Content", "horizontal": true, "vertical": false},
        "SwipeSelector": {"contentObject": "Content", "inverseValue": -1}},
      "children": [{"name": "Content", "components": {"UiRect": {"anchor": "left-edge", "fit": "width"},
                    "Row": {}}, "children": [)" +
                                              items + "]}]}",
                                          &canvas);
    Step(3);
    return *object.Get<SwipeSelector>();
  }
  // Returned by reference, so a test can both read the position and move the content as a drag
  // would.
  static float& Place(SwipeSelector& selector) { return selector.contentObject->position.x; }
};

TEST_F(SwipeSelectorTest, ASelectionByNumberGlidesThereWithoutItsEvent) {
  SwipeSelector& selector = Make(5);
  EXPECT_FLOAT_EQ(selector.BlockSize(), 200);
  // SetItem counts from 1 and LastSelected from 0: item 3 is index 2, at -(2 * 200) = -400. The
  // false keeps the select event from running.
  selector.SetItem(3, false);
  Step();
  EXPECT_FLOAT_EQ(Place(selector), 0) << "the first frame of a glide only takes its target";
  Wait(1);
  EXPECT_EQ(selector.LastSelected(), 2);
  EXPECT_FLOAT_EQ(Place(selector), -400);
  EXPECT_FALSE(selector.Correcting());
  EXPECT_EQ(Recorder::Take(), "");
  // Two other children stand before the elements, so child 4 is the selected E2 at full scale and
  // child 5 is its neighbour at half.
  EXPECT_FLOAT_EQ(selector.contentObject->Object().Children()[4]->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(selector.contentObject->Object().Children()[5]->LocalScale().x, 0.5f);
}

TEST_F(SwipeSelectorTest, ADriftingReleaseSnapsOnceAtRestWithItsEvent) {
  SwipeSelector& selector = Make(5);
  selector.WaitingState(true);
  // Twenty frames of 10 units end at -200. The selector must not snap while the position still
  // changes from frame to frame.
  for (int frame = 0; frame < 20; ++frame) {
    Place(selector) -= 10;
    Step();
  }
  EXPECT_EQ(Recorder::Take(), "") << "still moving";
  Wait(1);
  EXPECT_EQ(selector.LastSelected(), 1) << "200 units on is one element";
  EXPECT_FLOAT_EQ(Place(selector), -200);
  EXPECT_EQ(Recorder::Take(), "E1 ");
}

TEST_F(SwipeSelectorTest, BeyondEitherEndTheNearestIsTheEndElement) {
  SwipeSelector& selector = Make(4);
  // Four elements rest at 0, -200, -400 and -600. The place -290 is 90 from the second and 110
  // from the third, so index 1 wins; the other two lie beyond the ends.
  for (const auto& [place, nearest] : std::vector<std::pair<float, int>>{{50, 0}, {-4000, 3}, {-290, 1}}) {
    Place(selector) = place;
    EXPECT_EQ(selector.NearestElement(), nearest) << place;
  }
  // Number 9 is past the end and is held to the fourth element, index 3.
  selector.SetItem(9, true);
  Wait(1);
  EXPECT_EQ(selector.LastSelected(), 3);
  EXPECT_EQ(Recorder::Take(), "E3 ");
}

TEST_F(SwipeSelectorTest, AnEmptySelectorSelectsNothing) {
  SwipeSelector& selector = Make(0);
  // With no elements there is no target, so none of these calls may leave a correction running.
  selector.SetItem();
  selector.SetItem(1, true);
  selector.WaitingState(true);
  Wait(1);
  EXPECT_FALSE(selector.Correcting());
  EXPECT_EQ(Recorder::Take(), "");
  EXPECT_EQ(selector.contentObject->Object().Children().size(), 3u) << "the layout's child and two spacers";
}

}  // namespace
}  // namespace Utility::UIElements::SlidingGroups
