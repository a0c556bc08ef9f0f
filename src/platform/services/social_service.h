#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"

namespace platform {

enum class UserState { Online, Away, Busy, Offline, Playing };

struct UserProfile {
  std::string userName;
  std::string id;
  bool isFriend = false;
  UserState state = UserState::Offline;
  std::string image;  ///< A sprite's name; empty for none.
};

enum class TimeScope { Today, Week, AllTime };

struct ScoreQuery {
  std::string boardId;
  int from = 1;  ///< Positions count from 1.
  int count = 1;
  TimeScope timeScope = TimeScope::AllTime;
};

struct PlatformScore {
  std::string userId;
  std::int64_t value = 0;
  std::string formattedValue;
  DateTime date;
  std::string boardId;
  int rank = 0;
};

struct LoadedScores {
  std::vector<PlatformScore> scores;
  std::optional<PlatformScore> localUserScore;
};

struct Achievement {
  std::string id;
  double percent = 0;
};

/// The platform's social interface: profiles, boards and achievements. Each call answers once.
class SocialService {
 public:
  template <class T>
  using Done = std::function<void(const T&)>;

  /// The app's service; `LocalSocial` unless another was chosen.
  static SocialService& Current();
  virtual ~SocialService() = default;

  virtual std::optional<UserProfile> LocalUser() const = 0;  ///< None unless signed in.
  virtual void Authenticate(Done<bool> done) = 0;
  virtual void LoadUsers(const std::vector<std::string>& ids, Done<std::vector<UserProfile>> done) = 0;

  virtual void LoadScores(const ScoreQuery& query, Done<std::optional<LoadedScores>> done) = 0;

  virtual void ReportProgress(const std::string& achievement, double percent, Done<bool> done) = 0;
  virtual void LoadAchievements(Done<std::vector<Achievement>> done) = 0;
  virtual void LoadAchievementDescriptions(Done<std::vector<std::string>> done) = 0;
  virtual void ShowAchievements() = 0;
};

/// Knows only the player of `GamesSignIn`, whose achievements it keeps in the preferences. It has no boards,
/// no descriptions and no screen of its own.
class LocalSocial : public SocialService {
 public:
  std::optional<UserProfile> LocalUser() const override;
  void Authenticate(Done<bool> done) override;
  void LoadUsers(const std::vector<std::string>& ids, Done<std::vector<UserProfile>> done) override;

  void LoadScores(const ScoreQuery&, Done<std::optional<LoadedScores>> done) override { done({}); }

  void ReportProgress(const std::string& achievement, double percent, Done<bool> done) override;
  void LoadAchievements(Done<std::vector<Achievement>> done) override;
  void LoadAchievementDescriptions(Done<std::vector<std::string>> done) override { done({}); }
  void ShowAchievements() override {}
};

}  // namespace platform
