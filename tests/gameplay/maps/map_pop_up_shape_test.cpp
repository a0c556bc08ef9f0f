/*
 * Resizes the screen under a map pop-up and checks that its picture keeps the screen's
 * proportions, fits its frame and leaves width for the side column.
 */
#include "platform/input/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_rect.h"
#include "support/app_test.h"

namespace {

using MapPopUpShape = support::AppTest;

TEST_F(MapPopUpShape, TheCoursePictureTakesTheShapeOfTheScreenWithinItsPlaceAndFollowsItWhenItChanges) {
  Spawn(R"({"components": {"Canvas": {}}, "children": [{"template": "MapInfoPopUp"}]})");
  const auto size = [](const char* path) {
    return platform::FindObject(path)->Get<platform::UiRect>()->Size();
  };
  // The ratios run from about 2.22 through 1.33 to 1.78, so the picture has to both narrow and
  // widen again.
  for (const platform::Vec2i& screen :
       {platform::Vec2i(1600, 720), platform::Vec2i(960, 720), platform::Vec2i(1280, 720)}) {
    platform::Screen::SetSize(screen);
    Step(3);
    const platform::Vec2 shot = size("Details/Picture/Shot");
    const platform::Vec2 place = size("Details/Picture");
    EXPECT_NEAR(shot.x / shot.y, static_cast<float>(screen.x) / static_cast<float>(screen.y), 0.01f)
        << screen.x;
    EXPECT_TRUE(shot.x <= place.x + 0.01f && shot.y <= place.y + 0.01f) << screen.x;
    // Together with the check above, at least one dimension equals the frame's within 0.01, which
    // rules out a picture that is merely small enough.
    EXPECT_TRUE(shot.x >= place.x - 0.01f || shot.y >= place.y - 0.01f) << "it fills its place one way";
    EXPECT_GE(size("Details/Side").x, 340) << "the side keeps room for a race room's name and password";
  }
}

}  // namespace
