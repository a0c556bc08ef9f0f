/*
 * Checks rectangles and text sizes that the layout works out from anchors, rows, columns and
 * fitting, and that a canvas is laid out again only when something on it changed. Show puts one
 * object on a canvas and steps once; RectOf then gives its rectangle in screen pixels. For the
 * last test a widget that counts its Arrange calls stands in the row under test.
 */
#include "platform/input/screen.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/app_test.h"

namespace platform {
namespace {

/// Counts the layouts of its object.
class ArrangeCounter : public Widget {
 public:
  static void Describe(Type<ArrangeCounter>&) {}
  // Ignores the size it is given: only the fact that a layout reached this object matters.
  void Arrange(Vec2) override { ++arranged; }
  int arranged = 0;
};

VELTO_COMPONENT(ArrangeCounter);

class UiLayout : public support::AppTest {
 protected:
  void Show(const std::string& object) {
    Spawn(R"({"components": {"Canvas": {}}, "children": [)" + object + "]}");
    Step();
  }
  static Rect RectOf(std::string_view name) { return UiRect::Of(*FindObject(name)).ScreenRect(); }
};

TEST_F(UiLayout, AnchorsHoldOnEveryShapeOfScreen) {
  Show(R"({"name": "a", "components": {"UiRect": {"anchor": "top-edge", "size": [0, 100], "margin": 20}}})");
  // The margin narrows the stretched width only: 1600 - 2 * 20 = 1560, while the strip stays at
  // the top, 720 - 100 = 620. On 640 x 480 a unit is half a pixel, so the margin is 10 and the
  // height 50, which gives 620 wide at y 430.
  const std::pair<Vec2i, Rect> cases[] = {{{1600, 720}, {{20, 620}, {1560, 100}}},
                                          {{640, 480}, {{10, 430}, {620, 50}}}};
  for (const auto& [screen, expected] : cases) {
    Screen::SetSize(screen);
    // No step follows the change of size, so the rectangle must be up to date when it is asked
    // for.
    EXPECT_EQ(RectOf("a"), expected);
  }
}

TEST_F(UiLayout, RowsShareTheirRoomAndColumnsGrowWithTheirText) {
  Show(
      R"({"name": "box", "components": {"UiRect": {"anchor": "bottom-left", "size": [320, 0], "fit": "height"}, "Column": {"padding": 10}},
    "children": [
      {"components": {"UiRect": {"size": [0, 50]}, "Row": {"spacing": 20}}, "children": [
        {"components": {"UiRect": {"size": 60}}}, {"components": {"Text": {}}}, {"active": false},
        {"components": {"UiRect": {"grow": 1}}}, {"name": "last", "components": {"UiRect": {"grow": 3}}}]},
      {"components": {"Text": {"size": 100, "text": "one two six"}}}]})");
  // The padding above and below makes 20, the row 50, and each of the three words takes a line of
  // 121, since two don't fit into the 300 between the paddings.
  EXPECT_NEAR(RectOf("box").size.y, 20 + 50 + 3 * 121, 0.1);
  // The empty text and the inactive child take neither room nor a gap. Of 300, the fixed 60 and
  // two gaps of 20 leave 200, shared 1 to 3 as 50 and 150, so the last begins at 10 + 60 + 20 + 50
  // + 20 = 160.
  EXPECT_EQ(RectOf("last").min.x, 160);
  EXPECT_EQ(RectOf("last").size, Vec2(150, 50));
}

TEST_F(UiLayout, ATextShrinksThenIsCutAndReadsMarkupOnlyWhenAsked) {
  Show(R"({"components": {"UiRect": {"size": [200, 40]}, "Text": {"size": 30, "minSize": 20}}})");
  Text& label = *FindFirst<Text>();
  label.text = "A longer caption";
  // Strictly between the bounds: the caption had to shrink, but not down to the smallest size.
  EXPECT_THAT(label.FittedSize(), testing::AllOf(testing::Lt(30), testing::Gt(20)));
  // Too wide even at the smallest size, so the end of the text is cut instead.
  label.text = std::string(80, 'W');
  EXPECT_LE(label.CharacterRects().back().min.x, 100);

  label.text = "<color=\"#FF0000FF\">Ёж</color> <i>" + EscapeMarkup("<b>&lt;");
  EXPECT_EQ(label.PlainText(), label.text);
  label.rich = true;
  // Only the colour tag is read as markup. The lone <i> stays as text, and the escaped part comes
  // back exactly as it was before EscapeMarkup.
  EXPECT_EQ(label.PlainText(), "Ёж <i><b>&lt;");
}

TEST_F(UiLayout, AScreenIsLaidOutAgainAfterEachKindOfChangeAndOnlyThen) {
  Show(
      R"({"name": "row", "components": {"UiRect": {"anchor": "bottom-left", "fit": "width"}, "Row": {}, "ArrangeCounter": {}},
    "children": [{"name": "label", "components": {"Text": {"size": 40, "text": "ab"}}},
                 {"name": "box", "components": {"UiRect": {"size": 50}, "Image": {}}}]})");
  // A screen of its own with a rectangle that changes in every frame.
  Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "clock", "components": {"Text": {}}}]})");
  const ArrangeCounter& counter = *FindFirst<ArrangeCounter>();
  SceneObject& box = *FindObject("box");
  // The first step settles what earlier changes left over, so only layouts caused by this change
  // are counted. The clock on the other canvas changes in all three frames, which would show up
  // here if canvases shared their layout.
  const auto layouts = [&](const std::function<void()>& change) {
    Step();
    const int before = counter.arranged;
    change();
    for (int frame = 0; frame < 3; ++frame) {
      FindObject("clock")->Get<Text>()->text = std::to_string(Time::Frame());
      Step();
    }
    return counter.arranged - before;
  };
  EXPECT_EQ(layouts([] {}), 0) << "another screen's changes leave this one alone";

  const float width = RectOf("row").size.x;
  EXPECT_GE(layouts([] { FindFirst<Text>()->text = "abcdef"; }), 1);
  EXPECT_GT(RectOf("row").size.x, width);
  // The order matters: the box is deactivated and later returned, and only then moved to the
  // front. Each change must really alter something, or no layout would be due.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a rectangle", [&] { UiRect::Of(box).size = Vec2(80); }},
      {"an activation", [&] { box.SetActive(false); }},
      {"a widget", [&] { FindFirst<Text>()->SetEnabled(false); }},
      {"a return", [&] { box.SetActive(true); }},
      {"the order", [&] { box.SetSiblingIndex(0); }},
      {"the size of the screen",
       [] {
         Screen::SetSize({960, 720});
       }},
  };
  for (const auto& [name, change] : changes) EXPECT_GE(layouts(change), 1) << name;
  EXPECT_EQ(RectOf("box").min.x, 0) << "the box leads the row once it is first";
  // After all those changes the canvas comes to rest again and does not keep laying itself out.
  EXPECT_EQ(layouts([] {}), 0);
}

}  // namespace
}  // namespace platform
