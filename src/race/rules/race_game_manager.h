#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/types/type_info.h"
#include "race/rules/race_info.h"
#include "session/room_type.h"

namespace MultiplierSystem {

/// The rules of a race on a race map. The room's master moves the race through its waiting phase, countdown,
/// race and finish phase, lists the players and bots, and sends the whole record to the others; every
/// client applies player finishes to its own copy, so the copies agree again after the next record.
class RaceGameManager : public platform::Component, public IMultiplierListener {
 public:
  using RaceState = RaceRecord::RaceState;
  using WinCondition = RaceRecord::WinCondition;
  using Participant = RaceRecord::Participant;
  using RaceInfo = RaceRecord::RaceInfo;

  /// The result of one finish.
  struct FinishInfo {
    Participant participant;
    bool winner = false;
  };

  static void Describe(platform::Type<RaceGameManager>& type);
  static RaceGameManager* Instance();
  /// None until the local client has joined a race.
  static RaceInfo* Info();
  static void SetInfo(const RaceInfo& info);
  static float RaceWaitingTime();
  static float RaceReadyTime();
  static double Now();  ///< The room's network time.

  static void TryJoinRace();
  static void PlayerConnected(const UserInfo& player);
  static void PlayerDisconected(const UserInfo& player);
  static Participant RegisterParticipant(int id, const std::string& name, bool spectator, bool isBot);
  static void RemoveParticipant(int id, bool isBot);
  /// On the master only; none elsewhere.
  static std::optional<Participant> RegisterBot();
  static void RemoveBot(const Participant& bot);
  static void BotFinished(const Participant& bot);
  static void LocalFinished();

  void UpdateRaceInfo(const std::string& state);
  void UserFinished(int id, float time, const platform::Sender& sender);
  void SpectatorModeEnable(bool value);

  std::vector<RoomType> ControlledTypes() override { return controlledTypes; }
  void MSOnJoinedRoom() override { TryJoinRace(); }
  void MSPlayerConnectionChanged(const UserInfo& user, bool connected) override;
  bool CheckNull() override;

  void OnCreate() override;
  void OnUpdate() override;

  float raceWaitingTime = 15;            ///< Seconds from the start of a waiting or finish phase to the race.
  float raceReadyTime = 5;               ///< The countdown's last seconds, in which the racers get ready.
  Helpers::BoolEventGroup onJoinToRace;  ///< Once, with whether the race was still waiting.
  Helpers::BoolEventGroup spectateModeEvent;  ///< Whenever the local spectator mode changes.
  Helpers::BoolEventGroup onRestart;          ///< After the local finish: true unless it was refused.
  platform::Event<float> onFinsihWithResult;  ///< The local finish time.
  Helpers::BoolEventGroup ifWin;
  WinCondition winCondition = WinCondition::FirstFinished;

  bool spectatorModeEnabled = false;
  std::optional<RaceInfo> raceInfo;
  bool firstInfoUpdate = true;
  bool winInfoRefreshed = true;
  std::vector<RoomType> controlledTypes{RoomType::race, RoomType::ofline};

 private:
  void MasterLoop();
  FinishInfo ParticipantFinished(Participant& participant);
  void RestartRace(bool syncInfo);
  void InfoChanged();
  void FinishCounted();
  void RefreshLocalState();
  int GenerateId() const;
  std::string GenerateNickname() const;
  void StartTimeUpdate() { raceInfo->_startTime = Now(); }
  double TimeLeftToStart() const { return raceInfo->TimeLeftToStart(Now(), raceWaitingTime); }
};

}  // namespace MultiplierSystem
