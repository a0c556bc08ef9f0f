#pragma once

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"
#include "session/room_type.h"

namespace MultiplierSystem {

/// Tells an object whether it is the local player's, once, and whether this client leads the room, at first
/// and whenever that changes.
class LocalRemoteRegulator : public platform::Component {
 public:
  static void Describe(platform::Type<LocalRemoteRegulator>& type);
  void OnStart() override;
  void OnUpdate() override;

  bool checkRoot = false;  ///< Asks about the root of the hierarchy instead of this object.
  Helpers::BoolEventGroup ifMaster;
  Helpers::BoolEventGroup ifLocal;

 private:
  bool lastMaster = false;
  bool isDirty = true;
};

/// Switches parts of an object by the kind of session.
class RoomTypeRegulator : public platform::Component {
 public:
  enum class RegulateType { onAwake, onStart, loop };

  struct RegulatorContainer {
    static void Describe(platform::Type<RegulatorContainer>& type);

    RoomType roomType = RoomType::standardMP;
    RegulateType regulateType = RegulateType::onStart;
    Helpers::BoolEventGroup onActivate;  ///< Raised with whether the session is of `roomType`.
  };

  static void Describe(platform::Type<RoomTypeRegulator>& type);
  void OnCreate() override { Regulate(RegulateType::onAwake); }
  void OnStart() override { Regulate(RegulateType::onStart); }
  void OnUpdate() override { Regulate(RegulateType::loop); }

  std::vector<RegulatorContainer> regulators;

 private:
  void Regulate(RegulateType moment);
};

}  // namespace MultiplierSystem
