#pragma once

#include <map>
#include <string>
#include <vector>

#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {

inline constexpr char kLobby[] = "MainLobby";

/// What the session manager keeps for the whole run, whichever scenes come and go.
struct SessionState {
  // The master watch, in seconds. A first room allows 16.5 seconds of silence before anyone takes over.
  float MasterTimer = -15;
  float iMasterCheckerWait = 7;
  float MasterCheckerWait = 7;

  bool silentDisconnect = false;  ///< The next disconnection shows nothing and changes no scene.
  MultiplierMainManager::ConnectCallback successEvent;
  MultiplierMainManager::ConnectCallback failedEvent;
  std::function<void()> onReconnectToLobby;

  RoomType currentMode = RoomType::standardMP;
  bool onlineAvailable = true;

  std::vector<RaceRoomInfo> RaceRoomsList;
  std::map<std::string, MapInfo> MapsDictionary;
  std::map<std::string, platform::realtime::ListedRoom> RoomsArray;  ///< Open and visible, by name.
  core::ListenerList<IMultiplierListener> listeners;
  core::ListenerList<ILobyListener> loby_listeners;

  std::map<int, platform::Ref<platform::realtime::NetworkView>> cashedViews;  ///< By object id.
  UserInfo master;
  UserInfo localUser;
  std::vector<platform::Ref<platform::SceneObject>> localInstances;
};

SessionState& State();

}  // namespace MultiplierSystem
