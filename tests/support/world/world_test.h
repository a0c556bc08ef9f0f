#pragma once

#include <gmock/gmock.h>

#include "support/world/game_world.h"

namespace support {

/// A world without players yet. An error line that the test has not taken from its player fails it.
class WorldTest : public testing::Test {
 protected:
  void TearDown() override {
    for (TestPlayer& player : world.Players())
      EXPECT_THAT(player.TakeErrors(), testing::IsEmpty()) << "in the log of " << player.Name();
  }

  GameWorld world;
};

}  // namespace support
