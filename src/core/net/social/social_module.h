#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/social/score_storage.h"
#include "core/net/social/social_delegate.h"
#include "platform/services/social_service.h"

namespace SocialSystem {

struct LeaderboardInfo;

/// Filled by the leaderboard pop-up.
struct LeaderboardDisplayHooks {
  std::function<void(const LeaderboardInfo&)> ShowLeaderboard;
  std::function<void()> ShowLeaderboards;
};

/// The social operations as the platform's social interface serves them, with the guest and the local
/// scores. `SocialApiMain` says what each one answers.
class ISocialModule {
 public:
  /// The player who is not signed in. The name is also the one that a signed-in player has chosen.
  class DefaultUser {
   public:
    const std::string& UserName();
    void SetUserName(const std::string& name);
    bool NameWasChanged();

   private:
    std::string guestName;
  };

  virtual ~ISocialModule() = default;

  virtual void Activate(const SocialSystemDeleagte& result) { Authorization(result); }
  virtual void Authorization(const SocialSystemDeleagte& result);
  virtual bool Authenticated() const;
  virtual platform::UserProfile GetLocalUserInfo();
  void GetUsersInfo(const std::vector<std::string>& usersID, const SocialSystemDeleagte& result);
  void EditUserName(const std::string& newName) { defaultUser.SetUserName(newName); }

  virtual void ReportScore(const std::string& boardID, std::int64_t value) {
    SetScoreToStorage(boardID, value);
  }
  void ShowLeaderboard(const std::string& boardID);
  void ShowAllLeaderboards();
  void GetLocalUserScore(const std::string& boardID, const SocialSystemDeleagte& result);
  void GetLeaderboardValue(const std::string& boardID, int index, const SocialSystemDeleagte& result,
                           const std::string& interval);
  void GetLeaderboardValues(const std::string& boardID, int startIndex, int count,
                            const SocialSystemDeleagte& result, const std::string& interval,
                            bool forLocalUser);
  static platform::TimeScope GenerateTimeScope(const std::string& interval);

  void SetAchivement(const std::string& achiveID, const SocialSystemDeleagte& result);
  void LoadAchievements(const SocialSystemDeleagte& result);
  void LoadAchievementsDescriptions(const SocialSystemDeleagte& result);
  void ShowAchivements(const SocialSystemDeleagte& result);

 protected:
  /// `user` under the name that the player chose, if any; the guest when there is no user.
  platform::UserProfile Profile(std::optional<platform::UserProfile> user);

  void SetScoreToStorage(const std::string& lbId, std::int64_t value);  ///< Better or not.
  std::optional<Score> GetScoreFromStorage(const std::string& lbId);
  static std::string GenerateKey(const std::string& boardId);  ///< Empty without a definition.

 private:
  ScoreStorage& LocalScoreStorage();

  std::optional<ScoreStorage> _localScoreStorage;
  DefaultUser defaultUser;
};

}  // namespace SocialSystem
