/*
 * Counts runs until it is time to ask for a rating, then opens the pop-up and stores the stars
 * given. Any stored vote other than 0 ends the counting. Both kinds of vote go through
 * `SavePrefs`, which tells the listeners, reports the event and saves.
 */
#include "engagement/vote/vt_main.h"

#include "core/analytics/am_stratum.h"
#include "platform/device/device.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace UI::VotePopUp {
namespace {

using AppQuellicStratum::am_Stratum;

struct VoteRun {
  bool FirstLaunchInSession = true;
};

}  // namespace

bool vt_Main::CheckVote() { return platform::Preferences::GetInt(kVoteKey, 0) != 0; }

void vt_Main::Launch() {
  // The exchange returns the old flag and clears it, so only the first call in a run gets past and
  // repeated calls do not add launches.
  if (CheckVote() || !std::exchange(platform::Slot<VoteRun>().FirstLaunchInSession, false)) return;
  // Flushed at once: a run that ends without another write must still count.
  const int launches = platform::Preferences::GetInt(kLaunchesKey, 0) + 1;
  // If `LaunchNeed` were 3, the runs would store 1, 2 and then 0 with the pop-up, so a player who
  // closes it without voting is asked again three runs later.
  platform::Preferences::Set(kLaunchesKey, launches < LaunchNeed ? launches : 0);
  platform::Preferences::Flush();
  if (launches >= LaunchNeed) platform::Template::Load("Prefabs/UI/VotePopUp").Instantiate();
}

VELTO_COMPONENT(vt_Mono);
VELTO_COMPONENT(vt_GlobalController);

void vt_Mono::Describe(platform::Type<vt_Mono>& type) {
  type.Base<ShowHideWindow>()
      .Field("GPLink", &vt_Mono::GPLink)
      .Field("onVote", &vt_Mono::onVote)
      .Method("GoodVote", &vt_Mono::GoodVote)
      .Method("BadVote", &vt_Mono::BadVote);
}

void vt_Mono::OnEnable() {
  Show();
  am_Stratum::Event("RateApp", "Open", "event");
}

void vt_Mono::OnDisable() {
  // Disabled in any other state, the object stays and is shown again when enabled.
  if (State == States::Stop) Object().Destroy();
}

void vt_Mono::Hide() {
  ShowHideWindow::Hide();
  am_Stratum::Event("RateApp", "Close", "event");
}

void vt_Mono::GoodVote() {
  // Saved before the address opens, so the vote is kept even if the player does not come back to
  // the game.
  SavePrefs(5);
  if (!GPLink.empty()) platform::Slot<platform::Device>().OpenAddress(GPLink);
}

void vt_Mono::BadVote(int stars) { SavePrefs(stars); }

void vt_Mono::SavePrefs(int stars) {
  // Listeners run before the vote is stored, so `CheckVote` still gives them the earlier answer.
  onVote.Invoke(stars);
  am_Stratum::Event("RateApp", "Stars", std::to_string(stars));
  platform::Preferences::Set(vt_Main::kVoteKey, stars);
  platform::Preferences::Flush();
}

void vt_GlobalController::Describe(platform::Type<vt_GlobalController>& /*type*/) {}

}  // namespace UI::VotePopUp
