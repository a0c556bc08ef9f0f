#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/base/value.h"
#include "platform/scene/ref.h"

namespace platform {
class SceneObject;
namespace realtime {
class NetworkView;
}
}  // namespace platform

namespace AI {

class ai_Controller;
class ai_SceneController;

/// The bots that are present on this client, which every copy of a bot joins when it is made. It makes
/// new bots for the room's master, takes surplus ones away when players come into a full room, and hands
/// a bot's finish to that bot.
class ai_Main {
 public:
  struct BotClass {
    platform::Ref<ai_Controller> Controller;
    platform::Ref<platform::SceneObject> obj;
    platform::Ref<platform::realtime::NetworkView> View;
  };

  /// By the spawner of a map scene: the bots of the scene before are gone.
  static void Init(ai_SceneController& controller);
  static void RegisterBot(ai_Controller& bot);
  static void DeleteBot(const platform::SceneObject& go);
  static int BotsCount();
  static const std::vector<BotClass>& Bots();

  /// One new bot for the whole room, unless the room is full.
  static void JoinBot(const platform::Args& o = {});
  /// Takes bots away while players and bots are more than the room holds. Only on the master.
  static void PlayerJoined(const platform::Args& o = {});
  /// The first argument is the bot that finished.
  static void FinishTrigger(const platform::Args& o);
  /// On the ground below a point near the map's spawn point; the origin while the map is not ready.
  static platform::Vec3 GetRandomSpawnPoint();
};

}  // namespace AI
