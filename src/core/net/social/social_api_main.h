#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/net/social/score_storage.h"
#include "core/net/social/social_delegate.h"
#include "platform/scene/event.h"
#include "platform/services/social_service.h"

namespace SocialSystem {

/// Who the player is, and the player's scores. Boards are named by the `id` of their `LeaderboardInfo`.
class SocialApiMain {
 public:
  // Both answer a bool, and on failure a reason.
  static void Activate(const SocialSystemDeleagte& result);
  static void Autorization(const SocialSystemDeleagte& result);
  /// The games service has no signing out: the account stays for the run, and the next start is a guest's.
  static void DeAuthorization(const SocialSystemDeleagte& /*result*/ = {}) {}
  static bool Authenticated();
  static void CheckConnection(const std::function<void(bool)>& callback);

  static platform::UserProfile GetLocalUserInfo();
  static std::string GetLocalUserName();
  static void EditLocalUserName(const std::string& newName);

  /// Raised when a sign-in makes another account the player: the save on the device may be someone
  /// else's.
  static platform::Event<>& OnAccountChanged();

  static bool IsNewUser();  ///< The backend held nothing for this player at start-up.
  static void SetIsNewUser(bool isNew);

  /// Stores the value as the local score, better or not, and offers it to the backend.
  static void ReportScore(const std::string& boardID, std::int64_t value);
  /// The local score. The first call also fetches the backend's, which replace the worse local ones.
  static std::optional<Score> GetLocalUserScore(const std::string& boardID);
  /// From the backend: an `lb_GetBoardClass`, or with `forLocalUser` an `lb_LeaderboardUser`. A failed
  /// request is answered with nothing.
  static void GetLeaderboardValues(const std::string& boardID, int page, const SocialSystemDeleagte& result,
                                   bool forLocalUser);
  static void ShowLeaderboard(const std::string& boardID);
  static void ShowAllLeaderboards();

  // From the platform's social interface. `info` is empty when there is nothing to give.
  static void GetLocalUserScore(const std::string& boardID, const SocialSystemDeleagte& result);  ///< `Score`
  static void GetBestScore(const std::string& boardID,
                           const SocialSystemDeleagte& result);  ///< `PlatformScore`
  static void GetLeaderboardValue(const std::string& boardID, int index, const SocialSystemDeleagte& result,
                                  const std::string& interval);  ///< `PlatformScore`
  /// A vector of `PlatformScore`, or with `forLocalUser` one.
  static void GetLeaderboardValues(const std::string& boardID, int startIndex, int count,
                                   const SocialSystemDeleagte& result, const std::string& interval,
                                   bool forLocalUser);

  static void SetAchivement(const std::string& achiveID, const SocialSystemDeleagte& result);  ///< A bool.
  static void LoadAchievements(const SocialSystemDeleagte& result);
  static void LoadAchievementsDescriptions(const SocialSystemDeleagte& result);
  static void ShowAchivements(const SocialSystemDeleagte& result);  ///< A bool.
};

}  // namespace SocialSystem
