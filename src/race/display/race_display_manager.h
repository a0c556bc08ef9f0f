#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "platform/base/value.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "race/rules/race_info.h"

namespace platform {
class Text;
}

namespace MultiplierSystem {

/// Shows the race in texts: per phase it switches a group of the screen on and fills its texts with the
/// values of the moment (racers, seconds to the start, the winner). It also publishes the race time, and
/// shows who outlasted the others.
class RaceDisplayManager : public platform::Component {
 public:
  enum class FormatingDataType { None, Winner, TimeToStart, ActivePlayers };

  struct UpdateDataInfo {
    platform::Args info;
    bool dirty = false;  ///< Fresh this frame.
  };

  /// One text rule: a format filled with one kind of values, written into a text.
  struct FormatingData {
    static void Describe(platform::Type<FormatingData>& type);

    FormatingDataType dataType = FormatingDataType::None;
    bool clearBeforeEdit = false;
    std::string separator;  ///< Between the text that is there and the new one.
    std::string format;
    platform::Ref<platform::Text> field;
  };

  /// What shows in one phase of the race.
  struct RaceStateDisplay {
    static void Describe(platform::Type<RaceStateDisplay>& type);
    void Update(RaceRecord::RaceState state, const std::map<FormatingDataType, UpdateDataInfo>& data);

    RaceRecord::RaceState state = RaceRecord::RaceState::Waiting;
    Helpers::BoolEventGroup onActivate;
    std::vector<FormatingData> dataTypes;
    bool activated = false;
  };

  static void Describe(platform::Type<RaceDisplayManager>& type);
  /// The survivor of a race that the local player did not win.
  static void UpdateWinner(const RaceRecord::Participant& participant);

  void OnUpdate() override;

  std::vector<RaceStateDisplay> displays;
  Utility::StringZaltEventFormatedGroup winnerDisplayAction;

 private:
  void Fresh(FormatingDataType type, platform::Args values);
  double StartedTimeLeft(RaceRecord::RaceState state, double timeLeft);

  std::map<FormatingDataType, UpdateDataInfo> tempData{{FormatingDataType::None, {{std::string()}, true}}};
  std::optional<double> startSeen_;  ///< Seconds of the start signal shown on this client.
};

}  // namespace MultiplierSystem
