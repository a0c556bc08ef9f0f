/*
 * Drives a sign-in from a spawned component to its visible results: the finished callback, the
 * initialization state, the newest analytics event and the local player. The setting `Use_GPGS`
 * decides between a guest and a signed-in player, and the stubbed answers decide whether the start
 * succeeds at all. Each test starts the clock before it spawns the component.
 */
#include "core/analytics/am_stratum.h"
#include "core/net/backend_stub.h"
#include "core/net/social/social_api_main.h"
#include "core/net/social/socials_initializer.h"
#include "core/settings/settings.h"
#include "platform/scene/world.h"
#include "support/recorder.h"
#include "support/temp_folder.h"

namespace SocialSystem {
namespace {

using AppQuellicStratum::am_Stratum;

// Listed as the first base, so the folder exists when its path goes to `BackendTest` and is
// removed only after that base is gone.
struct DataFolder {
  support::TempFolder folder;
};

class SignIn : private DataFolder, public core::BackendTest {
 protected:
  SignIn() : BackendTest(folder.Path()) {}

  void StartStep() {
    Spawn(
        R"json({"components": {"KwipSocialsInitializtor": {"onConnectionFinished": "Recorder.Note(finished)"}}})json");
    Step();
    platform::FindFirst<KwipSocialsInitializtor>()->StartConnection();
    Step();
  }
  // Takes the first entry in the event's own order, so the newest event must hold at least one.
  static std::string LastReport() {
    const auto& queue = am_Stratum::Queue();
    return queue.empty() ? "" : queue.back().Label + " " + queue.back().EventDic.begin()->second;
  }
};

TEST_F(SignIn, TheSwitchOffFinishesAsAGuestAndSwitchingItOnSignsIn) {
  StartClock();
  StartStep();
  EXPECT_EQ(support::Recorder::Take(), "finished ");
  EXPECT_EQ(SocialApiInitializator::State(), InitializationState::Succeed);
  EXPECT_EQ(LastReport(), "Social WithoutAuthorization");
  EXPECT_FALSE(SocialApiMain::Authenticated());
  EXPECT_THAT(SocialApiMain::GetLocalUserName(), testing::MatchesRegex("Guest#[0-9]{4,5}"));

  CustomSettings::Settings::SetSetting("Use_GPGS", 1);
  Step();
  EXPECT_TRUE(SocialApiMain::Authenticated());
  EXPECT_EQ(LastReport(), "Social Autorized");
  EXPECT_EQ(support::Recorder::Take(), "finished ");
}

TEST_F(SignIn, WithoutTheServerNobodySignsInAndNothingIsReported) {
  answers.erase("GetTime");
  StartClock();
  TakeErrors();
  CustomSettings::Settings::SetSetting("Use_GPGS", 1);
  // Counted before the step, so events already queued do not disturb the comparison.
  const std::size_t reports = am_Stratum::Queue().size();
  StartStep();
  EXPECT_EQ(support::Recorder::Take(), "finished ");
  EXPECT_EQ(SocialApiInitializator::State(), InitializationState::Failed);
  EXPECT_FALSE(SocialApiMain::Authenticated());
  EXPECT_EQ(am_Stratum::Queue().size(), reports);
}

}  // namespace
}  // namespace SocialSystem
