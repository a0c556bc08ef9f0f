/*
 * Signs the player in through the games service and keeps scores both on the device and on the
 * backend. Activation starts silently when a last account exists and interactively otherwise, and
 * a silent failure falls through to the interactive way. Both ways end in loading the current
 * player, whose account is kept in `Account` and decides who the module says is playing. A change
 * of account makes `lb_Main` forget the player, raises the account event and, if backend scores
 * were already asked for, asks for them again.
 */
#include "core/net/social/server_module.h"

#include "core/log/debugger.h"
#include "core/net/social/social_api_main.h"
#include "core/net/social/social_data_base.h"
#include "platform/base/names.h"

namespace SocialSystem {
namespace {

using CustomDebugger::Debugger;
using Leaderboards::lb_Main;
using platform::GamesSignIn;
using platform::SignInResult;

void LogSignIn(const std::string& line) { Debugger::Log("<SocialSystem.ServerModule> " + line); }
std::string StatusName(const SignInResult& answer) { return std::string(platform::EnumName(answer.status)); }

}  // namespace

void ServerModule::Activate(const SocialSystemDeleagte& result) {
  GamesSignIn::Current().HasLastAccount() ? Authorization(result) : SignIn(result);
}

// A silent failure is logged but not answered. The same `result` goes on to `SignIn`, so the
// caller hears one final outcome.
void ServerModule::Authorization(const SocialSystemDeleagte& result) {
  LogSignIn("[SilentSignIn] Trying GPGS silent sign in.");
  GamesSignIn::Current().SignInSilently([this, result](const SignInResult& answer) {
    LogSignIn("[SilentSignIn] Silent Sign In StatusCode: " + StatusName(answer));
    if (answer.Ok()) {
      LogSignIn("[SilentSignIn] Silent SignIn Succeeded");
      SignInSuccess(answer.account, result);
    } else {
      LogSignIn("[SilentSignIn] Silent SignIn failed: " + answer.message);
      SignIn(result);
    }
  });
}

void ServerModule::SignIn(const SocialSystemDeleagte& result) {
  LogSignIn("[SignIn] Trying GPGS sign in.");
  GamesSignIn::Current().SignIn([this, result](const SignInResult& answer) {
    LogSignIn("[SignIn] Sign In StatusCode: " + StatusName(answer));
    if (answer.Ok()) {
      LogSignIn("[SignIn] SignIn Succeeded");
      SignInSuccess(answer.account, result);
    } else {
      Debugger::Error("<SocialSystem.ServerModule> [SignIn] SignIn failed: " + answer.message);
      Answer(result, false, answer.message);
    }
  });
}

// The `account` passed in is just logged. The one that is kept comes from `LoadCurrentPlayer`, and
// if that load fails the caller gets false and `Account` stays as it was.
void ServerModule::SignInSuccess(const platform::PlayerAccount& account, const SocialSystemDeleagte& result) {
  GamesSignIn::Current().LoadCurrentPlayer([this, result](const SignInResult& answer) {
    if (answer.Ok()) {
      // Must come before the answer, so that a caller who reacts to success already finds
      // `Authenticated()` and `GetLocalUserInfo()` up to date.
      BecomePlayer(answer.account);
      LogSignIn("[GetCurrentPlayer] Succeeded with account " + answer.account.displayName);
    } else {
      Debugger::Error("Failed to load Current Player " + answer.message);
    }
    Answer(result, answer.Ok());
  });
  LogSignIn("[SignInSuccess] SignIn Fully Succeeded with account " + account.displayName);
}

// Accounts are compared by id before `Account` is overwritten. The same id with a new display name
// updates the profile and stops there, while a first sign-in counts as a change because `Account`
// was empty.
void ServerModule::BecomePlayer(const platform::PlayerAccount& player) {
  const bool same = Account && Account->id == player.id;
  Account = player;
  if (same) return;
  lb_Main::ForgetPlayer();
  SocialApiMain::OnAccountChanged().Invoke();
  // Map progress follows from the scores, so the account's are needed now and not at the next start.
  if (_synchronizating) SynchronizeScores();
}

platform::UserProfile ServerModule::GetLocalUserInfo() {
  if (!Account) return Profile({});
  return Profile(
      {{.userName = Account->displayName, .id = Account->id, .state = platform::UserState::Online}});
}

// The local write comes first and needs no definition of the board. A board unknown to
// `SocialDataBase` is therefore stored on the device but not sent.
void ServerModule::ReportScore(const std::string& boardID, std::int64_t value) {
  ISocialModule::ReportScore(boardID, value);
  if (const LeaderboardInfo* board = SocialDataBase::FindById(boardID)) {
    lb_Main::SendScore(board->key, value, board->direction);
  }
}

// Reads the storage without waiting for the request, so the first call may still return the older
// local score. Later calls see what `TakeBetterScores` has written.
std::optional<Score> ServerModule::GetLocalUserScore(const std::string& boardID) {
  if (!_synchronizating) SynchronizeScores();
  return GetScoreFromStorage(boardID);
}

void ServerModule::GetLeaderboardValues(const std::string& boardID, int page,
                                        const SocialSystemDeleagte& result, bool forLocalUser) {
  const auto forward = [result](const auto& answer) { Answer(result, answer); };
  const auto failed = [result] { Answer(result, {}, kNoConnection); };
  if (forLocalUser) {
    lb_Main::GetUserScore(GenerateKey(boardID), forward, failed);
  } else {
    lb_Main::GetBoard(GenerateKey(boardID), page, forward, failed);
  }
}

void ServerModule::SynchronizeScores() {
  // Set before the request, so that further score reads don't start another one while it is under
  // way.
  _synchronizating = true;
  lb_Main::GetAllBoardsValue([this](const lb_Main::BoardValues& values) { TakeBetterScores(values); });
}

void ServerModule::TakeBetterScores(const lb_Main::BoardValues& values) {
  for (const auto& [key, entry] : values) {
    const LeaderboardInfo* board = SocialDataBase::FindByKey(key);
    // A 0 is skipped because on a board where lower is better it would beat a stored time of
    // 60000.
    if (!board || entry.value == 0) continue;
    const auto stored = GetScoreFromStorage(board->id);
    if (!stored || Leaderboards::Improves(entry.value, stored->score, board->direction)) {
      // Writes to the storage directly, as `ReportScore` would send the backend its own value
      // again.
      SetScoreToStorage(board->id, entry.value);
    }
  }
}

}  // namespace SocialSystem
