#pragma once

#include <optional>
#include <string>

#include "platform/scene/event.h"
#include "race/rules/race_info.h"
#include "race/rules/race_state_listener.h"

namespace MultiplierSystem {

/// One racer: on the local player's character it reports the player's finish; on a bot it lists the bot
/// in the race on the client that made it, ships the bot's record to the others through its sync group,
/// reports its finish and takes it out of the race when it goes.
class RaceParticipant : public RaceStateListener {
 public:
  /// Raised with the record, then with its name.
  struct ParticipantEvent {
    static void Describe(platform::Type<ParticipantEvent>& type);
    void Invoke(const RaceRecord::Participant& participant) const;

    platform::Event<RaceRecord::Participant> baseEvent;
    platform::Event<std::string> nameEvent;
  };

  static void Describe(platform::Type<RaceParticipant>& type);

  void Finished();
  /// The sync group's state on the maker's side: the bot's record, or the text null.
  std::string Initialize();
  /// The sync group's state on the other clients.
  void InitializeFromString(const std::string& sync);
  void OnInitialied();
  void ClearInfo();

  bool isBot = false;
  std::optional<RaceRecord::Participant> info;
  ParticipantEvent onInitialized;
};

}  // namespace MultiplierSystem
