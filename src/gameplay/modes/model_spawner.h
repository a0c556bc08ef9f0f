#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/voxel/voxel_model.h"

namespace Voxform::CustomTools {

/// Builds a map's voxel models once its voxel world is ready, and tells the map that it can be played once
/// all of them stand: the room search and the spawn wait for "VoxelModelsPlaced".
class ModelSpawner : public platform::Component {
 public:
  struct ModelClass {
    static void Describe(platform::Type<ModelClass>& type);

    std::shared_ptr<const platform::voxel::VoxelModel> Model;
    platform::Vec3 Position;
  };

  /// A scene action under a key; with `globalListener`, the global event of that name raises it.
  struct ActionClass {
    static void Describe(platform::Type<ActionClass>& type);

    std::string Key;
    bool globalListener = false;
    platform::Event<> Event;
  };

  static void Describe(platform::Type<ModelSpawner>& type);

  void OnCreate() override;
  void OnStart() override;

  /// Asks the world for every model; a map without models is ready at once.
  void Init();
  void ModelPlaced(const std::shared_ptr<const platform::voxel::VoxelModel>& model, platform::Vec3 position);
  void ActionsListener(const platform::Args& args, const std::string& key);

  std::vector<ModelClass> ModelsList;
  std::map<std::string, platform::Event<>> ActionsDic;
  std::vector<ActionClass> Actions;
  int modelPlacedCount = 0;
};

}  // namespace Voxform::CustomTools
