/*
 * Runs an app on a clock that moves only when the test steps: time advances by one frame, then the
 * app runs it. The log belongs to the app, so its errors are checked before a restart as well as
 * at the end of the test.
 */
#include "support/app_test.h"

#include "platform/base/format.h"
#include "platform/scene/assets/template.h"

namespace support {

AppTest::AppTest(std::string dataFolder) { Restart(std::move(dataFolder)); }

void AppTest::TearDown() { EXPECT_EQ(TakeErrors(), ""); }

void AppTest::Restart(std::string dataFolder) {
  if (app) {
    EXPECT_EQ(TakeErrors(), "");
  }
  app.reset();
  app = std::make_unique<platform::App>(
      platform::AppOptions{.dataFolder = std::move(dataFolder), .clock = &clock});
}

platform::SceneObject& AppTest::Spawn(std::string_view json, platform::SceneObject* parent) {
  return platform::Template::Parse(json).Instantiate(parent);
}

void AppTest::Step(int frames) {
  while (frames-- > 0) {
    clock.Advance(1.0 / app->TargetFrameRate());
    app->Step();
  }
}

// Rounds to whole frames: at 60 frames per second, 0.51 seconds become 31 frames.
void AppTest::Wait(double seconds) { Step(platform::RoundToInt(seconds * app->TargetFrameRate())); }

std::string AppTest::TakeErrors() {
  std::string errors;
  for (const auto& [level, text] : app->Log().Lines()) {
    if (level == platform::LogLevel::Error) errors += text + "\n";
  }
  app->Log().Clear();
  return errors;
}

}  // namespace support
