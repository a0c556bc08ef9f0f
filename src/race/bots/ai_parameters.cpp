/*
 * Binds the bots' settings to the names under which they are stored, and finds them again at run
 * time. Instance loads the one asset, and Behavior searches it for the set that a bot's type
 * names.
 */
#include "race/bots/ai_parameters.h"

#include <algorithm>

#include "platform/scene/assets/resources.h"
#include "platform/scene/types/type.h"

namespace AI::Behaviors {

// The keys are plain strings, so renaming a member does not rename its key.
void ai_BehaviorParameters::Describe(platform::Type<ai_BehaviorParameters>& type) {
  type.Field("Name", &ai_BehaviorParameters::Name)
      .Field("ReactionSpeed", &ai_BehaviorParameters::ReactionSpeed)
      .Field("VisionRadius", &ai_BehaviorParameters::VisionRadius)
      .Field("VisionTrigger", &ai_BehaviorParameters::VisionTrigger)
      .Field("StartSpeed", &ai_BehaviorParameters::StartSpeed)
      .Field("RotationSpeed", &ai_BehaviorParameters::RotationSpeed)
      .Field("Acceleration", &ai_BehaviorParameters::Acceleration)
      .Field("StoppingDistance", &ai_BehaviorParameters::StoppingDistance)
      .Field("MaxVelocity", &ai_BehaviorParameters::MaxVelocity)
      .Field("JumpingChance", &ai_BehaviorParameters::JumpingChance)
      .Field("GroundLayers", &ai_BehaviorParameters::GroundLayers)
      .Field("ObstacleLayers", &ai_BehaviorParameters::ObstacleLayers)
      .Field("GroundCheckType", &ai_BehaviorParameters::GroundCheckType);
}

}  // namespace AI::Behaviors

namespace AI::Scriptables {

VELTO_ASSET(ai_Parameters);

void ai_Parameters::Describe(platform::Type<ai_Parameters>& type) {
  type.Field("PlayerLayers", &ai_Parameters::PlayerLayers)
      .Field("SpawnTimer", &ai_Parameters::SpawnTimer)
      .Field("baseBotPrefab", &ai_Parameters::baseBotPrefab)
      .Field("prototypesPath", &ai_Parameters::prototypesPath)
      .Field("finalPrefabsPath", &ai_Parameters::finalPrefabsPath)
      .Field("BotsPrefabs", &ai_Parameters::BotsPrefabs)
      .Field("BehaviorTypes", &ai_Parameters::BehaviorTypes);
}

// The result can be null, and callers hold the shared pointer for as long as they use anything
// inside the asset.
std::shared_ptr<ai_Parameters> ai_Parameters::Instance() {
  return platform::Resources::Load<ai_Parameters>("AI/ParametersAsset");
}

// The pointer leads into `BehaviorTypes` and is good only while the asset lives and that vector is
// unchanged; a bot copies the set for this reason. The match is exact, so "simple" does not find
// "Simple".
const Behaviors::ai_BehaviorParameters* ai_Parameters::Behavior(const std::string& name) const {
  const auto found = std::ranges::find(BehaviorTypes, name, &Behaviors::ai_BehaviorParameters::Name);
  return found == BehaviorTypes.end() ? nullptr : &*found;
}

}  // namespace AI::Scriptables
