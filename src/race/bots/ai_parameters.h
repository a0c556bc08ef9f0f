#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/layers.h"

namespace platform {
template <class T>
class Type;
}

namespace AI::Behaviors {

/// How one kind of bot moves and sees. A bot takes the first set whose name is its behaviour type.
struct ai_BehaviorParameters {
  enum class GroundCheckTypes {
    None,     ///< The ground state stays as it is set from outside, as voxel floors do.
    Raycast,  ///< A short ray down from the bot's middle.
  };

  static void Describe(platform::Type<ai_BehaviorParameters>& type);

  std::string Name;
  float ReactionSpeed = 1;    ///< Seconds between two looks around, at which the way is planned again.
  float VisionRadius = 20;    ///< Units: how far it sees players, and how far away it picks where to go.
  bool VisionTrigger = true;  ///< Whether it notices players at all.
  float StartSpeed = 3.5f;    ///< How fast its speed changes, per second; also the least speed of a hop.
  float RotationSpeed = 480;  ///< A hundredth of it is the share of a turn made in a second.
  float Acceleration = 1;
  float StoppingDistance = 3;  ///< Units from a corner of its way at which it counts as there.
  float MaxVelocity = 10;      ///< Units a second; a tenth of it bounds how steeply a hop falls.
  int JumpingChance = 50;      ///< Out of 200, on each frame in which it may hop. 0 never hops.
  platform::LayerMask GroundLayers;
  platform::LayerMask ObstacleLayers;
  GroundCheckTypes GroundCheckType = GroundCheckTypes::Raycast;
};

}  // namespace AI::Behaviors

namespace AI::Scriptables {

/// The bots of the game: how often they come, which templates they come from, and how they behave. One
/// asset, "AI/ParametersAsset".
struct ai_Parameters {
  static void Describe(platform::Type<ai_Parameters>& type);
  /// The asset, or null when the game has none.
  static std::shared_ptr<ai_Parameters> Instance();
  /// The first set of that name, or null.
  const Behaviors::ai_BehaviorParameters* Behavior(const std::string& name) const;

  platform::LayerMask PlayerLayers;  ///< Whose roots a bot sees.
  float SpawnTimer = 2;              ///< Seconds between two bots.
  // Where the editor keeps its bot templates; nothing in the game reads them.
  std::string baseBotPrefab;
  std::string prototypesPath;
  std::string finalPrefabsPath;
  std::vector<std::string> BotsPrefabs;  ///< A bot comes from the template "AI/BotPrefabs/" and one of these.
  std::vector<Behaviors::ai_BehaviorParameters> BehaviorTypes;
};

}  // namespace AI::Scriptables
