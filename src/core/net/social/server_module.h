#pragma once

#include <optional>
#include <string>

#include "core/net/boards/lb_main.h"
#include "core/net/social/social_module.h"
#include "platform/services/games_sign_in.h"

namespace SocialSystem {

/// The live social module: it signs in with the games service and keeps scores on our own backend.
class ServerModule : public ISocialModule {
 public:
  using ISocialModule::GetLeaderboardValues;
  using ISocialModule::GetLocalUserScore;

  void Activate(const SocialSystemDeleagte& result) override;
  void Authorization(const SocialSystemDeleagte& result) override;  ///< Silently if it can.
  bool Authenticated() const override { return Account.has_value(); }
  platform::UserProfile GetLocalUserInfo() override;

  void ReportScore(const std::string& boardID, std::int64_t value) override;
  std::optional<Score> GetLocalUserScore(const std::string& boardID);
  void GetLeaderboardValues(const std::string& boardID, int page, const SocialSystemDeleagte& result,
                            bool forLocalUser);

 private:
  void SignIn(const SocialSystemDeleagte& result);
  void SignInSuccess(const platform::PlayerAccount& account, const SocialSystemDeleagte& result);
  void BecomePlayer(const platform::PlayerAccount& player);
  void SynchronizeScores();
  void TakeBetterScores(const Leaderboards::lb_Main::BoardValues& values);

  std::optional<platform::PlayerAccount> Account;
  bool _synchronizating = false;  ///< The backend's scores have been asked for.
};

}  // namespace SocialSystem
