#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"

namespace support {

/// A fresh app on a virtual clock, with the shipped assets and no scene. An error line in the log that the
/// test has not taken with `TakeErrors` fails it.
class AppTest : public testing::Test {
 protected:
  explicit AppTest(std::string dataFolder = {});
  void TearDown() override;

  /// Ends the app and starts another, on this data folder.
  void Restart(std::string dataFolder);

  /// Makes an object from the JSON form of the assets. It starts in the next frame.
  platform::SceneObject& Spawn(std::string_view json, platform::SceneObject* parent = nullptr);
  void Step(int frames = 1);
  void Wait(double seconds);

  /// The error lines since the last call, one to a line.
  std::string TakeErrors();

  platform::VirtualClock clock;
  std::unique_ptr<platform::App> app;
};

}  // namespace support
