/*
 * Provides profiles and achievements without a social network: the only user is the account held
 * by GamesSignIn, and progress is a record in the preferences. Each report reads the whole record,
 * changes one entry and writes it back.
 */
#include "platform/services/social_service.h"

#include <algorithm>
#include <map>

#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/services/games_sign_in.h"

namespace platform {
namespace {

constexpr const char* kAchievementsKey = "LocalAchievements";

std::map<std::string, double> StoredAchievements() {
  using Percents = std::map<std::string, double>;
  return Preferences::GetRecord<Percents>(kAchievementsKey).value_or(Percents());
}

}  // namespace

SocialService& SocialService::Current() {
  std::shared_ptr<SocialService>& service = Service<SocialService>();
  if (!service) service = std::make_shared<LocalSocial>();
  return *service;
}

std::optional<UserProfile> LocalSocial::LocalUser() const {
  const auto account = GamesSignIn::Current().SignedIn();
  if (!account) return {};
  return UserProfile{.userName = account->displayName, .id = account->id, .state = UserState::Online};
}

void LocalSocial::Authenticate(Done<bool> done) {
  // The callback is moved into the lambda because the sign-in may answer in a later frame.
  GamesSignIn::Current().SignIn([done = std::move(done)](const SignInResult& result) { done(result.Ok()); });
}

void LocalSocial::LoadUsers(const std::vector<std::string>& ids, Done<std::vector<UserProfile>> done) {
  const auto user = LocalUser();
  // At most one profile comes back; nobody signed in, or an id not asked for, gives an empty list.
  done(user && std::ranges::count(ids, user->id) > 0 ? std::vector{*user} : std::vector<UserProfile>());
}

void LocalSocial::ReportProgress(const std::string& achievement, double percent, Done<bool> done) {
  auto percents = StoredAchievements();
  // Progress never falls: with 60 stored, a report of 40 leaves 60. A new achievement starts from
  // 0.
  percents[achievement] = std::max(percents[achievement], percent);
  Preferences::SetRecord(kAchievementsKey, percents);
  Preferences::Flush();
  done(true);
}

void LocalSocial::LoadAchievements(Done<std::vector<Achievement>> done) {
  std::vector<Achievement> achievements;
  for (const auto& [id, percent] : StoredAchievements()) achievements.push_back({id, percent});
  done(achievements);
}

}  // namespace platform
