#pragma once

#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "platform/base/math.h"
#include "platform/base/value.h"
#include "platform/scene/event.h"

namespace Gameplay {

/// Hands events of the global bus to wires of the scene: how the map elements' events reach the checkpoints,
/// the character, the finish and the death screens.
class GameplayEventListener : public platform::Component {
 public:
  struct EventInfo {
    using ProEvent = platform::Event<platform::Args>;
    using VectorEvent = platform::Event<platform::Vec3>;

    static void Describe(platform::Type<EventInfo>& type);
    /// The whole arguments go to `action`, once for each that is neither a vector nor a bool; a vector goes
    /// to `actionVector` and a bool to `actionBool`. No arguments raise `action`, then `actionBool` with
    /// true.
    void Invoke(const platform::Args& data) const;

    std::string eventKey;
    ProEvent action;
    VectorEvent actionVector;
    Helpers::BoolEventGroup actionBool;
  };

  static void Describe(platform::Type<GameplayEventListener>& type);

  void OnStart() override;
  void OnDestroy() override;
  void Raise(const std::string& parseData);
  /// Takes the place and turn of the object that is the first argument.
  void ChangeThisTransform(const platform::Args& data);

  std::vector<EventInfo> events;

 private:
  void Heard(const platform::Args& data, const std::string& key);
  std::vector<std::string> subscribed_;
};

}  // namespace Gameplay
