#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "session/record/room_updates_controller.h"

namespace MultiplierSystem {

/// Carries one-time state of a networked object from the client that made it to the others, through the
/// room record. Each group names a component and two of its methods: one gives the state as text on the
/// maker's side, the other takes it everywhere else.
class SyncManager : public platform::Component, public IRoomUpdateListener {
 public:
  struct SyncGroup {
    static void Describe(platform::Type<SyncGroup>& type);

    std::string id;
    platform::Ref<platform::Component> target;
    std::string initialize_action;  ///< Takes nothing and gives text.
    std::string sync_action;        ///< Takes one text.
    std::optional<std::string> Data;
  };

  struct SyncData {
    static void Describe(platform::Type<SyncData>& type);
    platform::Json Write() const;  ///< Only the ids and the data.

    std::vector<SyncGroup> groups;
  };

  static void Describe(platform::Type<SyncManager>& type);

  void Initialize();
  void UpdateAllGroups() { UpdateGroup({}); }
  /// Initialises the group, or every group when none is named, and writes them all to the record.
  void UpdateGroup(const std::optional<std::string>& id);

  std::vector<RoomType> ControlledTypes() override { return roomTypes; }
  void RoomInfoUpdated(RoomUpdatesController::Info& info, bool firstInitialization) override;
  void OnStart() override;

  SyncData data;
  bool initializeOnStart = true;
  std::vector<RoomType> roomTypes{RoomType::race, RoomType::standardMP};

 private:
  std::optional<std::string> SMId();
  void InitializeGroup(SyncGroup& group);
  void Apply(SyncGroup& group, const std::optional<std::string>& received);
};

}  // namespace MultiplierSystem
