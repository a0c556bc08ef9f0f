/*
 * Answers gameplay's questions about the current room and carries its objects and remote calls.
 * The queries read the connection or the cached room lists; remote calls and ownership tests go
 * through GetView, which finds a view only inside a room. MPInstantiate records what it makes in
 * State(), where IsInstanceSource looks it up.
 */
#include <fmt/core.h>

#include "platform/scene/scene_object.h"
#include "session/multiplier_main_manager.h"
#include "session/session_state.h"

namespace MultiplierSystem {

bool MultiplierMainManager::IsInRoom() { return Connection().IsConnected() && Connection().InRoom(); }
bool MultiplierMainManager::IsMaster() { return Connection().IsMaster(); }

// The reference is to one slot in State() that each call rewrites, so copy the value to keep it
// past the next call. Without a master it is a default UserInfo.
const UserInfo& MultiplierMainManager::Master() {
  const Player* master = Connection().Master();
  return State().master = master ? UserInfo{master->actor, master->nickname} : UserInfo{};
}

const UserInfo& MultiplierMainManager::LocalUser() {
  const Player& local = Connection().LocalPlayer();
  return State().localUser = {local.actor, local.nickname};
}

int MultiplierMainManager::CurrentRoomPlayers() {
  const platform::realtime::JoinedRoom* room = Connection().CurrentRoom();
  return room ? room->PlayerCount() : 0;
}

const platform::realtime::JoinedRoom* MultiplierMainManager::CurrentRoom() {
  return Connection().CurrentRoom();
}

int MultiplierMainManager::CurrentRoomMaxPlayers() {
  const platform::realtime::JoinedRoom* room = Connection().CurrentRoom();
  // Offline the room's own capacity is passed over for the general limit, which also serves
  // outside a room.
  return room && !Connection().OfflineMode() ? room->capacity : MaxRoomPlayers();
}

bool MultiplierMainManager::RecieveRpcAllowed() { return !LocalIsTester(); }
int MultiplierMainManager::TotalPlayers() { return Connection().PlayersOnline(); }

int MultiplierMainManager::FilteredPlayersCount() {
  int players = 0;
  for (const auto& [map, info] : State().MapsDictionary) players += info.players;
  return players;
}

// Type 1 counts rooms without a password, 2 those with one, and other values count both. With 3
// players in an open room and 2 in a locked one, the results are 3, 2 and 5.
int MultiplierMainManager::RacePlayersCount(int type) {
  int players = 0;
  for (const RaceRoomInfo& room : State().RaceRoomsList) {
    const bool open = room.password.empty();
    if ((type == 1 && open) || (type == 2 && !open) || (type != 1 && type != 2)) players += room.players;
  }
  return players;
}

platform::SceneObject* MultiplierMainManager::MPInstantiate(const std::string& resourceName,
                                                            platform::Vec3 position, platform::Quat rotation,
                                                            int /*group*/, bool isSceneObject) {
  platform::SceneObject* made =
      platform::realtime::Network::Instantiate(resourceName, position, rotation, isSceneObject);
  if (made) State().localInstances.emplace_back(made);
  return made;
}

bool MultiplierMainManager::IsInstanceSource(const platform::SceneObject& object) {
  const auto& instances = State().localInstances;
  return std::ranges::any_of(instances, [&](const auto& made) { return made.Get() == &object; });
}

platform::realtime::NetworkView* MultiplierMainManager::GetView(platform::SceneObject& target) {
  if (!IsInRoom()) return nullptr;
  auto& cache = State().cashedViews;
  const auto cached = cache.find(target.Id());
  // An entry whose view has become null counts as a miss: the component is looked up again and the
  // entry overwritten.
  if (cached != cache.end() && cached->second) return cached->second;
  auto* view = target.Get<platform::realtime::NetworkView>();
  if (!view) {
    platform::LogError("<MultiplierMainManager> [GetView] The target has no network view: " + target.Path());
    return nullptr;
  }
  if (cached != cache.end()) {
    platform::LogError("<MultiplierMainManager> [GetView] cashed view is null for target: " + target.Path());
  }
  cache[target.Id()] = view;
  return view;
}

bool MultiplierMainManager::IsMine(platform::SceneObject& target) {
  // GetView would answer null outside a room as well; the early return keeps that ordinary case
  // from being logged as an error.
  if (!IsInRoom()) return false;
  const platform::realtime::NetworkView* view = GetView(target);
  if (!view) {
    platform::LogError("<MultiplierMainManager> [IsMine] Target view is null");
    return false;
  }
  return view->IsMine();
}

void MultiplierMainManager::SendRPC(platform::SceneObject& target, const std::string& methodName,
                                    platform::realtime::RpcTarget targets,
                                    const platform::Json::Array& parameters) {
  platform::realtime::NetworkView* view = GetView(target);
  if (!view) return platform::LogError("<MultiplierMainManager> [SendRPC] Target view is null");
  view->Call(methodName, targets, parameters);
}

void MultiplierMainManager::SendRPC(platform::SceneObject& target, const std::string& methodName,
                                    int targetPlayer, const platform::Json::Array& parameters) {
  platform::realtime::NetworkView* view = GetView(target);
  if (!view) return platform::LogError("<MultiplierMainManager> [SendRPC] Target view is null");
  view->Call(methodName, targetPlayer, parameters);
}

void MultiplierMainManager::LeaveRoom() {
  if (!IsInRoom()) return;
  // A player alone in the room takes it out of the cached list at once, so that a reader of
  // RoomsArray does not find it before the next list update. The name has to be read before
  // LeaveRoom, while CurrentRoom still exists.
  if (CurrentRoomPlayers() < 2) State().RoomsArray.erase(Connection().CurrentRoom()->name);
  Connection().LeaveRoom();
}

}  // namespace MultiplierSystem
