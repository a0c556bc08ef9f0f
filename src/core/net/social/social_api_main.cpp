/*
 * Gives the rest of the program one static entry to a single shared `ServerModule`, which does the
 * work behind nearly all of these calls. `Activate` adds a check of the server connection before
 * the module may sign in. The new-user flag and the account event live beside the module in the
 * same slot, so the module can raise the event through `OnAccountChanged` without holding a
 * reference to its listeners.
 */
#include "core/net/social/social_api_main.h"

#include "core/app/server_time_pinger.h"
#include "core/log/debugger.h"
#include "core/net/social/server_module.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"

namespace SocialSystem {
namespace {

using CustomDebugger::Debugger;

struct SocialState {
  ServerModule currentModule;
  bool isNewUser = false;
  platform::Event<> onAccountChanged;
};

ServerModule& Module() { return platform::Slot<SocialState>().currentModule; }

}  // namespace

void SocialApiMain::Activate(const SocialSystemDeleagte& result) {
  Debugger::Log("<SocialApiMain> [Activate]");
  // `result` is captured by reference, which holds because `CheckConnection` runs the callback
  // before it returns. If the check ever answered later, the capture would have to be by value.
  CheckConnection([&result](bool reached) {
    Debugger::Log("<SocialApiMain> (ConnectionReached = " + platform::ToText(reached) + ")");
    // Without a connection no sign-in is tried, and the caller gets false with `kNoConnection`.
    reached ? Module().Activate(result) : Answer(result, false, kNoConnection);
  });
}

// Unlike `Activate`, this skips the connection check and starts with the silent sign-in even when
// there is no last account.
void SocialApiMain::Autorization(const SocialSystemDeleagte& result) { Module().Authorization(result); }
bool SocialApiMain::Authenticated() { return Module().Authenticated(); }

// Passes on what the pinger reports at this moment, and sends no request of its own.
void SocialApiMain::CheckConnection(const std::function<void(bool)>& callback) {
  callback(Helpers::ServerTimePinger::ServerConnectionReached());
}

platform::Event<>& SocialApiMain::OnAccountChanged() {
  return platform::Slot<SocialState>().onAccountChanged;
}

platform::UserProfile SocialApiMain::GetLocalUserInfo() { return Module().GetLocalUserInfo(); }
std::string SocialApiMain::GetLocalUserName() { return GetLocalUserInfo().userName; }
// Changes the name stored on the device, not the account's. A signed-in player is shown under it
// too, unless it contains the guest prefix.
void SocialApiMain::EditLocalUserName(const std::string& newName) { Module().EditUserName(newName); }

// Held in memory, so it is false at each start until `SetIsNewUser` is called.
bool SocialApiMain::IsNewUser() { return platform::Slot<SocialState>().isNewUser; }
void SocialApiMain::SetIsNewUser(bool isNew) { platform::Slot<SocialState>().isNewUser = isNew; }

void SocialApiMain::ReportScore(const std::string& boardID, std::int64_t value) {
  Module().ReportScore(boardID, value);
}

std::optional<Score> SocialApiMain::GetLocalUserScore(const std::string& boardID) {
  return Module().GetLocalUserScore(boardID);
}

// Pages come from the backend through `lb_Main`. The overload with `startIndex` and `count` asks
// the platform's social service instead.
void SocialApiMain::GetLeaderboardValues(const std::string& boardID, int page,
                                         const SocialSystemDeleagte& result, bool forLocalUser) {
  Module().GetLeaderboardValues(boardID, page, result, forLocalUser);
}

void SocialApiMain::ShowLeaderboard(const std::string& boardID) { Module().ShowLeaderboard(boardID); }
void SocialApiMain::ShowAllLeaderboards() { Module().ShowAllLeaderboards(); }

// Asks the platform's social service, whereas the overload without a callback reads the score
// stored on the device.
void SocialApiMain::GetLocalUserScore(const std::string& boardID, const SocialSystemDeleagte& result) {
  Module().GetLocalUserScore(boardID, result);
}

// The top entry of all time: index 0 is sent as rank 1, and an empty interval means no time limit.
void SocialApiMain::GetBestScore(const std::string& boardID, const SocialSystemDeleagte& result) {
  GetLeaderboardValue(boardID, 0, result, "");
}

void SocialApiMain::GetLeaderboardValue(const std::string& boardID, int index,
                                        const SocialSystemDeleagte& result, const std::string& interval) {
  Module().GetLeaderboardValue(boardID, index, result, interval);
}

void SocialApiMain::GetLeaderboardValues(const std::string& boardID, int startIndex, int count,
                                         const SocialSystemDeleagte& result, const std::string& interval,
                                         bool forLocalUser) {
  Module().GetLeaderboardValues(boardID, startIndex, count, result, interval, forLocalUser);
}

void SocialApiMain::SetAchivement(const std::string& achiveID, const SocialSystemDeleagte& result) {
  Module().SetAchivement(achiveID, result);
}

void SocialApiMain::LoadAchievements(const SocialSystemDeleagte& result) {
  Module().LoadAchievements(result);
}

void SocialApiMain::LoadAchievementsDescriptions(const SocialSystemDeleagte& result) {
  Module().LoadAchievementsDescriptions(result);
}

void SocialApiMain::ShowAchivements(const SocialSystemDeleagte& result) { Module().ShowAchivements(result); }

}  // namespace SocialSystem
