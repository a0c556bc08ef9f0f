/*
 * Keeps this client's copy of a shared room record and tells the registered listeners when it
 * changes. The first player in a room founds the record; a later one gets it whole from the
 * master, and until then its own writes wait in `packagesQueue_`. A local write is checked for
 * size, put into the own copy and broadcast, and each receiver checks size and the right to write
 * before it changes its copy. Listeners live in a slot outside the component, so they can register
 * before it exists.
 */
#include "session/record/room_updates_controller.h"

#include <fmt/core.h>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/realtime/protocol/message.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/types/reader.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"
#include "session/session_hooks.h"

namespace MultiplierSystem {
namespace {

// Must stay equal to the start of the key that `SyncManager::SMId` builds, or `MayWrite` takes
// those packages for free ones that anybody may write.
constexpr char kSyncPrefix[] = "SyncManager_";

struct Listenerinfo {
  IRoomUpdateListener* listener;
  platform::Ref<platform::Component> component;  ///< The listener, when it is a component.
  bool firstInit = true;

  // The reference is asked first: `listener` is a bare pointer that dangles once its component is
  // destroyed, and the `||` then skips the virtual call.
  bool Gone() const { return component.Gone() || listener->CheckNull(); }
};

struct RecordListeners {
  std::vector<Listenerinfo> entries;
};

std::vector<Listenerinfo>& Listeners() { return platform::Slot<RecordListeners>().entries; }

void Deliver(Listenerinfo& entry, RoomUpdatesController::Info& info) {
  const std::vector<RoomType> types = entry.listener->ControlledTypes();
  // The mode is compared at each delivery, so a listener skipped in one mode keeps `firstInit` and
  // gets its first delivery once the mode fits.
  if (std::ranges::find(types, MultiplierMainManager::CurrentMode()) == types.end()) return;
  // `exchange` clears the flag before the call. The callback may register a listener and so move
  // the vector's elements, after which `entry` must not be touched.
  entry.listener->RoomInfoUpdated(info, std::exchange(entry.firstInit, false));
}

void UpsertInto(RoomUpdatesController::Info& info, const RoomUpdatesController::InfoPackage& package) {
  const auto known = std::ranges::find(info.packages, package.id, &RoomUpdatesController::InfoPackage::id);
  if (known == info.packages.end()) {
    info.packages.push_back(package);
  } else {
    known->value = package.value;
    known->writer = package.writer;
  }
}

// An object's state is said by the player who made it, or by the master, who speaks for the room's objects
// and for those whose maker has left.
bool MayWrite(int actor, const std::string& key) {
  if (actor == MultiplierMainManager::Master().id || !key.starts_with(kSyncPrefix)) return true;
  const std::optional<int> viewId =
      platform::ParseInt(std::string_view(key).substr(std::size(kSyncPrefix) - 1));
  // Integer division finds the maker: if `kViewIdsPerActor` were 1000, "SyncManager_2001" would
  // give 2001 / 1000 = 2 and let only actor 2 and the master write. A suffix that is no number
  // refuses all but the master.
  return viewId && *viewId / platform::realtime::kViewIdsPerActor == actor;
}

}  // namespace

VELTO_COMPONENT(RoomUpdatesController);

void RoomUpdatesController::InfoPackage::Describe(platform::Type<InfoPackage>& type) {
  type.Field("id", &InfoPackage::id).Field("value", &InfoPackage::value);
}

void RoomUpdatesController::Info::Describe(platform::Type<Info>& type) {
  type.Field("users", &Info::users).Field("packages", &Info::packages);
}

void RoomUpdatesController::PackageGroup::Describe(platform::Type<PackageGroup>& type) {
  type.Field("packages", &PackageGroup::packages);
}

// The names here must match the strings given to `Broadcast`. Only the master may replace the
// record or remove a user; packages come from anyone and are checked in `RoomPackagesUpdated`.
void RoomUpdatesController::Describe(platform::Type<RoomUpdatesController>& type) {
  type.Field("controlledTypes", &RoomUpdatesController::controlledTypes)
      .Remote("RoomInfoChanged", &RoomUpdatesController::RoomInfoChanged, platform::From::Master)
      .Remote("RoomPackagesUpdated", &RoomUpdatesController::RoomPackagesUpdated, platform::From::Anyone)
      .Remote("RoomUserDeleted", &RoomUpdatesController::RoomUserDeleted, platform::From::Master);
}

RoomUpdatesController* RoomUpdatesController::Instance() {
  return platform::Singleton<RoomUpdatesController>();
}

RoomUpdatesController::Info* RoomUpdatesController::Data() {
  RoomUpdatesController* self = Instance();
  return self && self->data_ ? &*self->data_ : nullptr;
}

void RoomUpdatesController::RegisterListener(IRoomUpdateListener& listener) {
  std::vector<Listenerinfo>& entries = Listeners();
  // An old registration of the same listener is dropped, so it holds one entry, and registering
  // again makes its next delivery a first one.
  std::erase_if(entries,
                [&](const Listenerinfo& entry) { return entry.listener == &listener || entry.Gone(); });
  entries.push_back({&listener, dynamic_cast<platform::Component*>(&listener)});
  if (Info* info = Data()) Deliver(entries.back(), *info);
}

void RoomUpdatesController::UpdatePackage(const InfoPackage& package, IRoomUpdateListener* listener) {
  UpdatePackages({package}, listener);
}

void RoomUpdatesController::UpdatePackages(const std::vector<InfoPackage>& packages,
                                           IRoomUpdateListener* listener) {
  if (listener &&
      std::ranges::none_of(Listeners(), [&](const auto& entry) { return entry.listener == listener; }))
    RegisterListener(*listener);
  RoomUpdatesController* self = Instance();
  if (!self) return platform::LogError("There is no room record to write to");
  if (const std::optional<std::string> oversize =
          self->Oversize(packages, MultiplierMainManager::LocalUser().id))
    return platform::LogError("The room record refused a write, and nothing of it was sent: " + *oversize);
  if (!self->data_) {
    for (const InfoPackage& package : packages) {
      auto& queue = self->packagesQueue_.packages;
      // A later write of the same id replaces the waiting one: A=1, B=2, A=3 leaves A=3, B=2.
      const auto queued = std::ranges::find(queue, package.id, &InfoPackage::id);
      if (queued == queue.end()) {
        queue.push_back(package);
      } else {
        queued->value = package.value;
      }
    }
    return;
  }
  self->UpsertOwn(PackageGroup{packages});
  self->CallListeners();
  self->Broadcast("RoomPackagesUpdated", platform::ToJson(PackageGroup{packages}).Dump());
  // Listeners hear of one local write twice, so `RoomInfoUpdated` must bear a repeat with nothing
  // new in it.
  self->CallListeners();
}

void RoomUpdatesController::OnStart() { MultiplierMainManager::RegisterListener(*this); }

// A search needs the lobby's list. A game that cannot reach the server plays the map in a room of its own.
void RoomUpdatesController::OnUpdate() {
  if (connectRequested_ || !platform::Slot<SessionHooks>().mapLoaded()) return;
  const platform::realtime::Client& client = platform::realtime::Network::Connection();
  if (MultiplierMainManager::CurrentMode() != RoomType::ofline && !client.InLobby()) {
    // Connected but not yet in the lobby means waiting for a later frame; `lobbyAsked_` keeps the
    // request from being repeated meanwhile.
    if (client.IsConnected() || lobbyAsked_) return;
    lobbyAsked_ = true;
    MultiplierMainManager::ConnectToLobby(
        {}, [](const platform::Value&) { MultiplierMainManager::PlayOffline(); });
    return;
  }
  connectRequested_ = true;
  MultiplierMainManager::TryFindAndConnectToRoom(0);
}

void RoomUpdatesController::MSOnJoinedRoom() {
  // Alone in the room means nobody else can send the record, so this client founds it. With others
  // present it waits for the master's `RoomInfoChanged`.
  if (MultiplierMainManager::CurrentRoomPlayers() != 1) return;
  data_ = Info{{MultiplierMainManager::Master()}, {}};
  UpsertOwn(std::exchange(packagesQueue_, {}));
  CallListeners();
}

void RoomUpdatesController::MSPlayerConnectionChanged(const UserInfo& user, bool connected) {
  if (!MultiplierMainManager::IsMaster() || !data_) return;
  if (connected) {
    if (std::ranges::find(data_->users, user) == data_->users.end()) data_->users.push_back(user);
    CallListeners();
    // The whole record goes to everyone, since the newcomer has none and the others need the new
    // user.
    Broadcast("RoomInfoChanged", platform::ToJson(*data_).Dump());
  } else {
    std::erase_if(data_->users, [&](const UserInfo& known) { return known.id == user.id; });
    CallListeners();
    Broadcast("RoomUserDeleted", user.id);
  }
}

void RoomUpdatesController::RoomInfoChanged(const std::string& json, const platform::Sender& sender) {
  if (!MultiplierMainManager::RecieveRpcAllowed()) return;
  if (json.size() > kMaxRecordBytes)
    return platform::LogWarning(
        fmt::format("Ignored a room record of {} bytes from actor {}: it holds at most {}", json.size(),
                    sender.id, kMaxRecordBytes));
  std::string error;
  std::optional<Info> info = platform::ParseRecord<Info>(json, &error);
  if (!info) return platform::LogWarning("Ignored an unreadable room record: " + error);
  for (InfoPackage& package : info->packages) package.writer = sender.id;
  data_ = std::move(info);
  CallListeners();
  // Local writes go in after the master's record, so they win over its value for the same id.
  // Taking them out of the queue keeps a later whole record from bringing old values back.
  const PackageGroup queued = std::exchange(packagesQueue_, {});
  UpsertOwn(queued);
  CallListeners();
  Broadcast("RoomPackagesUpdated", platform::ToJson(queued).Dump());
}

void RoomUpdatesController::RoomPackagesUpdated(const std::string& json, const platform::Sender& sender) {
  if (!MultiplierMainManager::RecieveRpcAllowed()) return;
  std::optional<PackageGroup> group = platform::ParseRecord<PackageGroup>(json);
  if (!group || !data_) return;
  // Size refuses the group whole, while the right to write refuses one package at a time. The size
  // is measured over all packages, also those that `MayWrite` turns away below.
  if (const std::optional<std::string> oversize = Oversize(group->packages, sender.id))
    return platform::LogWarning(fmt::format("Ignored a write from actor {}: {}", sender.id, *oversize));
  for (InfoPackage& package : group->packages) {
    package.writer = sender.id;
    if (!MayWrite(sender.id, package.id)) {
      platform::LogWarning(fmt::format("Ignored the package \"{}\" from actor {}, who may not write it",
                                       package.id, sender.id));
      continue;
    }
    Upsert(package);
  }
  CallListeners();
}

void RoomUpdatesController::RoomUserDeleted(int id) {
  if (!MultiplierMainManager::RecieveRpcAllowed() || !data_) return;
  std::erase_if(data_->users, [&](const UserInfo& user) { return user.id == id; });
  CallListeners();
}

void RoomUpdatesController::UpsertOwn(PackageGroup queued) {
  for (InfoPackage& package : queued.packages) {
    package.writer = MultiplierMainManager::LocalUser().id;
    Upsert(package);
  }
}

void RoomUpdatesController::CallListeners() {
  if (!data_) return;
  std::vector<Listenerinfo>& entries = Listeners();
  std::erase_if(entries, [](const Listenerinfo& entry) { return entry.Gone(); });
  // A listener may register another while it is told.
  for (std::size_t i = 0; i < entries.size() && data_; ++i) {
    // Asked again although the list was just swept, because an earlier callback may have destroyed
    // this listener.
    if (!entries[i].Gone()) Deliver(entries[i], *data_);
  }
}

// `data_` must hold a record; the callers check or fill it first.
void RoomUpdatesController::Upsert(const InfoPackage& package) { UpsertInto(*data_, package); }

// One player alone may fill only a share of the record, so that the others can still write. The master's
// whole record names it as the writer of everything, so the master has no share of its own.
std::optional<std::string> RoomUpdatesController::Oversize(const std::vector<InfoPackage>& packages,
                                                           int writer) const {
  for (const InfoPackage& package : packages) {
    if (package.value.size() > kMaxPackageBytes)
      return fmt::format("the package \"{}\" of {} bytes is over the {} that one package may hold",
                         package.id, package.value.size(), kMaxPackageBytes);
  }
  // The write is tried on a copy, so a replaced package counts once. A player who holds 28 KiB and
  // turns a 12 KiB package into 16 KiB reaches 32 KiB, which still fits the share, while a new one
  // of 5 KiB would make 33 and be refused.
  Info after = data_.value_or(Info{});
  for (InfoPackage package : packages) {
    package.writer = writer;
    UpsertInto(after, package);
  }
  const std::size_t size = platform::ToJson(after).Dump().size();
  if (size > kMaxRecordBytes)
    return fmt::format("with it the room record would be {} bytes, over the {} that it may hold", size,
                       kMaxRecordBytes);
  if (writer == MultiplierMainManager::Master().id) return std::nullopt;
  std::size_t share = 0;
  for (const InfoPackage& package : after.packages)
    if (package.writer == writer) share += package.value.size();
  if (share <= kMaxWriterBytes) return std::nullopt;
  return fmt::format("the packages of actor {} would hold {} bytes, over the {} that one player's may hold",
                     writer, share, kMaxWriterBytes);
}

void RoomUpdatesController::Broadcast(const std::string& method, const platform::Json& argument) {
  MultiplierMainManager::SendRPC(Object(), method, platform::realtime::RpcTarget::Others, {argument});
}

}  // namespace MultiplierSystem
