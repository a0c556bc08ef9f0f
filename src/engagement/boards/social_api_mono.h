#pragma once

#include <cstdint>
#include <string>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "platform/ui/text.h"

namespace SocialSystem {

/// Ties the menu's sign-in button, name label, name editor and board buttons to the player's identity.
class SocialApiMono : public platform::Component {
 public:
  static void Describe(platform::Type<SocialApiMono>& type);

  void OnStart() override;
  void TrySingIn();
  /// Raises the current name, and returns it.
  std::string Generate();
  void GenerateFromString(const std::string& name);  ///< Unless it is empty.
  void ShowBestScores();
  void ShowLastMapRecords();
  static void ShowMapRecords(const std::string& mapId);  ///< Nothing for a map without a board.
  /// Takes the label's text as the player's name, and lets the backend know. A blank one changes nothing.
  void EditLocalUserName(platform::Ref<platform::Text> label);
  void IncreaseLocalScore(int value);

  const std::string& LeaderboardId() const { return leaderboardId_; }
  void SetLeaderboardId(const std::string& id) { leaderboardId_ = id; }

  Helpers::BoolEventGroup ifAuthenticated;
  Utility::StringZaltEventFormated onUserNameUpdate;

 private:
  std::string leaderboardId_;
};

/// Shows the player's record and the world record of one board as texts.
class LBSingleDisplay : public platform::Component {
 public:
  static void Describe(platform::Type<LBSingleDisplay>& type);

  void OnStart() override { Initialize(); }
  void Initialize();
  void Initialize(const std::string& boardId);
  void UpdateLR();
  void UpdateWR();
  void IncreaseLocalScore(int value);

  std::string leaderboardId;
  Utility::StringZaltEventFormated onIntialized;
  Utility::StringZaltEventFormated onLocalRecordUpdate;
  Utility::StringZaltEventFormated onWorldRecordUpdate;
};

/// Stored score plus `value`, as the sum that a board is told.
std::int64_t IncreasedScore(const std::string& boardId, int value);

}  // namespace SocialSystem
