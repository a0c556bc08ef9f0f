#include "platform/input/screen.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_rect.h"
#include "support/app_test.h"

namespace MultiplierSystem {
namespace {

/// The toasts of the room beside the race's own panels, on the screens that players have.
class ToastsLayout : public support::AppTest {
 protected:
  static platform::Rect RectOf(std::string_view path) {
    platform::SceneObject* object = platform::FindObject(path);
    if (!object) throw std::runtime_error("no " + std::string(path));
    return platform::UiRect::Of(*object).ScreenRect();
  }
};

// Whatever the toasts say and however many racers are listed, the toasts stay left of both panels: the
// panels grow downwards, the toasts never reach across.
TEST_F(ToastsLayout, ToastsStayClearOfThePhaseAndTheRacersOnEveryShapeOfScreen) {
  platform::Template::Load("race/RoomChat").Instantiate();
  platform::Template::Load("race/RaceRules").Instantiate();
  platform::FindObject("RaceHud")->Find("Phase")->SetActive(true);
  platform::FindObject("RaceHud")->Find("Notice")->SetActive(true);
  platform::FindObject("Spectating")->SetActive(true);
  for (const platform::Vec2i& screen : {platform::Vec2i{1280, 720}, {1600, 720}, {960, 720}}) {
    platform::Screen::SetSize(screen);
    Step();
    const platform::Rect toasts = RectOf("Toasts");
    EXPECT_GT(toasts.size.x, 150) << screen.x << ": room for a line";
    for (const std::string_view panel : {"Phase", "Notice", "Participants"})
      EXPECT_LT(toasts.Max().x, RectOf(panel).min.x) << screen.x << " " << panel;
    EXPECT_GT(toasts.min.y, RectOf("SpectatingPanel").Max().y) << screen.x << ": above what a watcher taps";
  }
}

}  // namespace
}  // namespace MultiplierSystem
