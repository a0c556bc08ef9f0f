/*
 * Hands an object's starting state from its maker to the other clients through one package of the
 * room record. The maker's side calls each group's `initialize_action`, keeps the text in `Data`
 * and writes all groups under the key from `SMId`. The other clients look for that key when the
 * record is delivered and pass each text to the `sync_action` of the group in the same place.
 * There `Data` also marks a group as done.
 */
#include "session/record/sync_manager.h"

#include <fmt/core.h>

#include "core/analytics/am_stratum.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {
namespace {

/// What arrives: only the ids and the data of the sender's groups.
struct ReceivedGroup {
  static void Describe(platform::Type<ReceivedGroup>& type) {
    type.Field("id", &ReceivedGroup::id).Field("Data", &ReceivedGroup::Data);
  }

  std::string id;
  std::optional<std::string> Data;
};

struct ReceivedData {
  static void Describe(platform::Type<ReceivedData>& type) { type.Field("groups", &ReceivedData::groups); }

  std::vector<ReceivedGroup> groups;
};

}  // namespace

VELTO_COMPONENT(SyncManager);

void SyncManager::SyncGroup::Describe(platform::Type<SyncGroup>& type) {
  type.Field("id", &SyncGroup::id)
      .Field("target", &SyncGroup::target)
      .Field("initialize_action", &SyncGroup::initialize_action)
      .Field("sync_action", &SyncGroup::sync_action);
}

void SyncManager::SyncData::Describe(platform::Type<SyncData>& type) {
  type.Field("groups", &SyncData::groups);
}

platform::Json SyncManager::SyncData::Write() const {
  ReceivedData written;
  for (const SyncGroup& group : groups) written.groups.push_back({group.id, group.Data});
  return platform::ToJson(written);
}

void SyncManager::Describe(platform::Type<SyncManager>& type) {
  type.Field("data", &SyncManager::data)
      .Field("initializeOnStart", &SyncManager::initializeOnStart)
      .Field("roomTypes", &SyncManager::roomTypes)
      .Method("Initialize", &SyncManager::Initialize)
      .Method("UpdateAllGroups", &SyncManager::UpdateAllGroups)
      .Method(
          "UpdateGroup", +[](SyncManager& self, const std::string& id) { self.UpdateGroup(id); });
}

void SyncManager::OnStart() {
  if (initializeOnStart) Initialize();
  // On a client whose record has already arrived this applies the state at once; otherwise the
  // state comes with a later delivery.
  RoomUpdatesController::RegisterListener(*this);
}

void SyncManager::Initialize() {
  if (MultiplierMainManager::IsInstanceSource(Object())) UpdateGroup({});
}

void SyncManager::UpdateGroup(const std::optional<std::string>& id) {
  if (id) {
    const auto group = std::ranges::find(data.groups, *id, &SyncGroup::id);
    if (group != data.groups.end()) InitializeGroup(*group);
  } else {
    for (SyncGroup& group : data.groups) InitializeGroup(group);
  }
  // The record replaces a package whole, so all groups are written even when one was named; an
  // unknown id initialises none and still writes.
  if (const std::optional<std::string> key = SMId())
    RoomUpdatesController::UpdatePackage({*key, data.Write().Dump()}, this);
}

void SyncManager::InitializeGroup(SyncGroup& group) {
  platform::LogDebug(group.initialize_action);
  const std::optional<platform::Value> result =
      group.target ? platform::CallByName(*group.target, group.initialize_action) : std::nullopt;
  const std::string* text = result ? result->As<std::string>() : nullptr;
  // An unset target or a result that is not text leaves `Data` as it was.
  if (!text) {
    return platform::LogError(
        fmt::format("{} gives no text to the sync group {}", group.initialize_action, group.id));
  }
  group.Data = *text;
}

void SyncManager::RoomInfoUpdated(RoomUpdatesController::Info& info, bool /*firstInitialization*/) {
  if (MultiplierMainManager::IsInstanceSource(Object())) return;
  const std::optional<std::string> key = SMId();
  if (!key) return;
  const auto package = std::ranges::find(info.packages, *key, &RoomUpdatesController::InfoPackage::id);
  if (package == info.packages.end()) return;
  const std::optional<ReceivedData> received = platform::ParseRecord<ReceivedData>(package->value);
  if (!received) return;
  // Groups pair by place; what the sender has beyond this object's own groups is not for it.
  const std::size_t count = std::min(received->groups.size(), data.groups.size());
  for (std::size_t i = 0; i < count; ++i) Apply(data.groups[i], received->groups[i].Data);
}

void SyncManager::Apply(SyncGroup& group, const std::optional<std::string>& received) {
  // The first text wins, so a later `UpdateGroup` reaches only clients that have not applied this
  // group yet. When no text was received `Data` stays unset, and `sync_action` is called with an
  // empty text, again at each delivery until one comes.
  if (group.Data) return;
  group.Data = received;
  if (group.target) platform::CallByName(*group.target, group.sync_action, {received.value_or("")});
}

// A view id of 2001 gives "SyncManager_2001", and receiving clients work out from the number who
// may write the package. Without a view there is no key, and both writing and reading are skipped.
std::optional<std::string> SyncManager::SMId() {
  if (const platform::realtime::NetworkView* view = MultiplierMainManager::GetView(Object()))
    return "SyncManager_" + std::to_string(view->ViewId());
  const std::string text =
      fmt::format("[SyncManager]<SMId> view is null! - Is tester: {}, name: {}, getview: {}, in room: {}",
                  platform::ToText(MultiplierMainManager::LocalIsTester()), Object().name,
                  Object().Get<platform::realtime::NetworkView>() ? "NetworkView" : "",
                  platform::ToText(MultiplierMainManager::IsInRoom()));
  platform::LogError(text);
  AppQuellicStratum::am_Stratum::Error("[SyncManager] <SMId>", text);
  return std::nullopt;
}

}  // namespace MultiplierSystem
