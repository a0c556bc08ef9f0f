#include "platform/input/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_rect.h"
#include "support/app_test.h"

namespace {

using MapPopUpShape = support::AppTest;

TEST_F(MapPopUpShape, TheCoursePictureTakesTheShapeOfTheScreenAndFollowsItWhenItChanges) {
  Spawn(R"({"components": {"Canvas": {}}, "children": [{"template": "MapInfoPopUp"}]})");
  const auto shape = [] {
    const platform::Vec2 size =
        platform::FindObject("MapInfoPopUp/Body/Details/Picture")->Get<platform::UiRect>()->Size();
    return size.x / size.y;
  };
  for (const platform::Vec2i& screen :
       {platform::Vec2i(1600, 720), platform::Vec2i(960, 720), platform::Vec2i(1280, 720)}) {
    platform::Screen::SetSize(screen);
    Step(3);
    EXPECT_NEAR(shape(), static_cast<float>(screen.x) / static_cast<float>(screen.y), 0.01f) << screen.x;
  }
}

}  // namespace
