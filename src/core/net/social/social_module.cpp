/*
 * Provides the player's identity and achievements from the platform's social service, and a guest
 * name kept in the preferences. `Profile` joins the two: it yields the guest when there is no
 * user, and otherwise puts a chosen name over the user's own. The achievement calls first check
 * that the social service has a local user, and answer at once when it has none.
 */
#include "core/net/social/social_module.h"

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"

namespace SocialSystem {
namespace {

using CustomDebugger::Debugger;
using platform::Preferences;
using platform::SocialService;

// Names are stored under this key, so changing it would give existing players a new guest name.
constexpr const char* kUserNameKey = "AutoCreatedUserName";
// Also the mark by which `NameWasChanged` knows a generated name. With another prefix, names
// already stored would count as chosen.
constexpr const char* kGuestPrefix = "Guest#";

/// Answers a list, or nothing in place of an empty one.
template <class T>
SocialService::Done<std::vector<T>> AnswerList(const SocialSystemDeleagte& result) {
  return [result](const std::vector<T>& list) {
    Answer(result, list.empty() ? platform::Value() : platform::Value(list));
  };
}

}  // namespace

// With nothing cached or stored, makes up a name such as "Guest#4821" and stores it. `SetUserName`
// empties the cache, so the next step reads the name back from the preferences. The returned
// reference is to that cache: copy it if it must outlast a rename.
const std::string& ISocialModule::DefaultUser::UserName() {
  if (guestName.empty() && !Preferences::Has(kUserNameKey)) {
    SetUserName(kGuestPrefix + std::to_string(platform::Random().Int(1000, 99999)));
  }
  if (guestName.empty()) guestName = Preferences::GetString(kUserNameKey);
  return guestName;
}

void ISocialModule::DefaultUser::SetUserName(const std::string& name) {
  Preferences::Set(kUserNameKey, name);
  Preferences::Flush();
  guestName.clear();
}

// Looks for the prefix anywhere in the name, so "MyGuest#1" counts as unchanged. Asking may itself
// create and store the guest name.
bool ISocialModule::DefaultUser::NameWasChanged() { return !platform::Contains(UserName(), kGuestPrefix); }

void ISocialModule::Authorization(const SocialSystemDeleagte& result) {
  Debugger::Log("<ISocialModule> [Authorization]");
  // The qualified call bypasses the override: this asks about the social service's user, not about
  // the account that a derived module holds. The achievement methods do the same.
  if (ISocialModule::Authenticated()) return Answer(result, true);
  SocialService::Current().Authenticate([result](bool success) {
    Debugger::Log("<ISocialModule> [Authenticate] " + platform::ToText(success));
    Answer(result, success);
  });
}

bool ISocialModule::Authenticated() const { return SocialService::Current().LocalUser().has_value(); }

platform::UserProfile ISocialModule::GetLocalUserInfo() {
  const auto user = SocialService::Current().LocalUser();
  // A user whose name is empty or "Uninitialized" is treated as no user, so the guest is shown.
  const bool named = user && !user->userName.empty() && user->userName != "Uninitialized";
  return Profile(named ? user : std::nullopt);
}

platform::UserProfile ISocialModule::Profile(std::optional<platform::UserProfile> user) {
  if (!user) return {.userName = defaultUser.UserName()};
  // Replaces the name alone; id and state stay the account's. With "Rex" stored the player is
  // shown as "Rex", with "Guest#4821" under the account's name.
  if (defaultUser.NameWasChanged()) user->userName = defaultUser.UserName();
  return *user;
}

void ISocialModule::GetUsersInfo(const std::vector<std::string>& usersID,
                                 const SocialSystemDeleagte& result) {
  SocialService::Current().LoadUsers(
      usersID, [result](const std::vector<platform::UserProfile>& users) { Answer(result, users); });
}

void ISocialModule::SetAchivement(const std::string& achiveID, const SocialSystemDeleagte& result) {
  if (!ISocialModule::Authenticated()) return Answer(result, false);
  SocialService::Current().ReportProgress(achiveID, 100, [result](bool success) { Answer(result, success); });
}

void ISocialModule::LoadAchievements(const SocialSystemDeleagte& result) {
  if (!ISocialModule::Authenticated()) return Answer(result, {});
  SocialService::Current().LoadAchievements(AnswerList<platform::Achievement>(result));
}

void ISocialModule::LoadAchievementsDescriptions(const SocialSystemDeleagte& result) {
  if (!ISocialModule::Authenticated()) return Answer(result, {});
  SocialService::Current().LoadAchievementDescriptions(AnswerList<std::string>(result));
}

void ISocialModule::ShowAchivements(const SocialSystemDeleagte& result) {
  const bool signedIn = ISocialModule::Authenticated();
  if (signedIn) SocialService::Current().ShowAchievements();
  // Says whether the player was signed in, without waiting for the achievements view.
  Answer(result, signedIn);
}

}  // namespace SocialSystem
