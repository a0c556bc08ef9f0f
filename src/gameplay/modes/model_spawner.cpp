/*
 * Asks the voxel world to build a list of models and announces when the last one is placed.
 * OnCreate files the wired actions by key, OnStart waits for the world if needed, and Init sends
 * the build requests, whose callbacks count up in ModelPlaced until the count equals the list's
 * size. Separately, a global event with a registered key invokes the action filed under it.
 */
#include "gameplay/modes/model_spawner.h"

#include <algorithm>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "platform/scene/types/type.h"
#include "platform/voxel/voxel_world.h"

namespace Voxform::CustomTools {
namespace {

using GlobalEventSystem::ges_Main;
namespace Keys = GlobalEventSystem::Keys;

// Each model is built in this long, a step of it in each frame.
constexpr float kBuildSeconds = 0.1f;

void AllPlaced() {
  CustomDebugger::Debugger::Log("<ModelSpawner> [ModelPlaced] All Models Placed");
  ges_Main::Call(Keys::kVoxelModelsPlaced);
}

}  // namespace

VELTO_COMPONENT(ModelSpawner);

void ModelSpawner::ModelClass::Describe(platform::Type<ModelClass>& type) {
  type.Field("Model", &ModelClass::Model).Field("Position", &ModelClass::Position);
}

void ModelSpawner::ActionClass::Describe(platform::Type<ActionClass>& type) {
  type.Field("Key", &ActionClass::Key)
      .Field("globalListener", &ActionClass::globalListener)
      .Field("Event", &ActionClass::Event);
}

void ModelSpawner::Describe(platform::Type<ModelSpawner>& type) {
  type.Field("ModelsList", &ModelSpawner::ModelsList)
      .Field("Actions", &ModelSpawner::Actions)
      .Method("Init", &ModelSpawner::Init);
}

void ModelSpawner::OnCreate() {
  for (ActionClass& action : Actions) {
    // The event is moved out, which is why Actions is cleared afterwards. With two entries of one
    // key, the later event replaces the earlier.
    ActionsDic[action.Key] = std::move(action.Event);
    if (action.globalListener) ges_Main::AddListener(action.Key, {this, &ModelSpawner::ActionsListener});
  }
  Actions.clear();
}

void ModelSpawner::OnStart() {
  platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance();
  if (!world) return CustomDebugger::Debugger::Error("<ModelSpawner> [Start] the scene has no voxel world");
  // A world that is already initialised is used at once, since its event may have fired before
  // this listener could be added.
  if (world->Initialised()) return Init();
  world->onInitialised.AddListener(this, [this] { Init(); });
}

void ModelSpawner::Init() {
  platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance();
  if (!world) return;
  // Init can be called again by name, and a count left from the run before would spoil the
  // comparison in ModelPlaced.
  modelPlacedCount = 0;
  // Building takes time, so the callback holds a Ref and tests it before use instead of relying on
  // a raw this.
  const platform::Ref<ModelSpawner> self(this);
  for (const ModelClass& entry : ModelsList) {
    world->BuildModel(
        entry.Model, entry.Position, kBuildSeconds, 0,
        [self](const std::shared_ptr<const platform::voxel::VoxelModel>& model, platform::Vec3 at) {
          if (self) self->ModelPlaced(model, at);
        });
  }
  // This tells that the builds were requested, without waiting for the callbacks;
  // kVoxelModelsPlaced reports the end.
  ges_Main::Call(Keys::kVoxformInit);
  // With nothing to build no callback ever comes, and the map would never be ready.
  if (ModelsList.empty()) AllPlaced();
}

void ModelSpawner::ModelPlaced(const std::shared_ptr<const platform::voxel::VoxelModel>& model,
                               platform::Vec3 /*position*/) {
  // Matches by pointer, so a model listed twice is logged with its first index both times. The
  // count still rises once per callback: three entries with one repeated reach 3.
  const auto entry = std::ranges::find(ModelsList, model, &ModelClass::Model);
  if (entry != ModelsList.end()) {
    ++modelPlacedCount;
    CustomDebugger::Debugger::Log("<ModelSpawner> [ModelPlaced] Model Spawned: " + model->name + " [" +
                                  std::to_string(entry - ModelsList.begin()) + "]");
  }
  if (modelPlacedCount == static_cast<int>(ModelsList.size())) AllPlaced();
}

void ModelSpawner::ActionsListener(const platform::Args& /*args*/, const std::string& key) {
  // A lookup with find, because indexing would insert an empty event for an unknown key.
  const auto found = ActionsDic.find(key);
  if (found != ActionsDic.end()) found->second.Invoke();
}

}  // namespace Voxform::CustomTools
