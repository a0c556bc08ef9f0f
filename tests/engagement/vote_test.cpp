/*
 * Restarts the app run after run on one folder and checks in which runs the rating window opens
 * and what the chosen stars lead to. The launch count and the vote carry over through the
 * preferences, and the window's singleton tells whether the player was asked.
 */
#include "core/ui/navigation/menu_entry_hooks.h"
#include "engagement/vote/vt_main.h"
#include "platform/device/device.h"
#include "platform/scene/preferences.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"
#include "support/temp_folder.h"
#include "support/ui_test.h"

namespace UI::VotePopUp {
namespace {

class VoteTest : public support::UiTest {
 protected:
  /// A run of the game that enters the menu twice; whether it asked for a rating.
  bool Run() {
    Restart(folder.Path());
    // The hook is set after the restart and before a menu spawns.
    platform::Slot<UI::MenuEntryHooks>().launchRatePrompt = vt_Main::Launch;
    // Two entries still count as one launch: the first run leaves the count at 1.
    for (int entry = 0; entry < 2; ++entry) {
      Spawn(R"({"components": {"UIMain": {}}})");
      Step();
    }
    Wait(1);
    return platform::Singleton<vt_Mono>() != nullptr;
  }

  support::TempFolder folder;
};

TEST_F(VoteTest, EveryThirdCountedRunAsksUntilThePlayerRated) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(platform::Preferences::GetInt(vt_Main::kLaunchesKey), 1);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Run());
  EXPECT_EQ(platform::Preferences::GetInt(vt_Main::kLaunchesKey), 0);
  // No stars count as no rating.
  Tap("Star1");
  platform::Singleton<vt_Mono>()->BadVote(0);
  Tap("VoteClose");
  Wait(1);
  EXPECT_EQ(platform::Singleton<vt_Mono>(), nullptr);
  // The count restarted at 0, so two quiet runs come before the next question.
  EXPECT_FALSE(Run());
  EXPECT_FALSE(Run());
  EXPECT_TRUE(Run());
  Tap("Star4");
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains("Thank you for rating!"));
  // Four runs are one more than an unrated player would need to be asked again.
  for (int run = 0; run < 4; ++run) EXPECT_FALSE(Run());
  EXPECT_EQ(platform::Preferences::GetInt(vt_Main::kLaunchesKey), 0);
  EXPECT_EQ(platform::Preferences::GetInt(vt_Main::kVoteKey), 4);
}

TEST_F(VoteTest, FiveStarsOpenTheStorePage) {
  for (int run = 0; run < 2; ++run) Run();
  ASSERT_TRUE(Run());
  Tap("Star5");
  EXPECT_THAT(platform::Slot<platform::Device>().OpenedAddresses(),
              testing::ElementsAre(platform::Singleton<vt_Mono>()->GPLink));
  EXPECT_THAT(platform::Singleton<vt_Mono>()->GPLink, testing::StartsWith("https://"));
}

}  // namespace
}  // namespace UI::VotePopUp
