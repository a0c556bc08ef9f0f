#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"
#include "platform/voxel/voxel_chunk.h"
#include "platform/voxel/voxel_model.h"

namespace platform::voxel {

/// A world of unit blocks, one per cell, with the cell (0, 0, 0) from the origin to (1, 1, 1); the object
/// that holds it stands at the origin. It keeps its blocks in chunks, each drawn and hit as one mesh that
/// is made again, at the end of a frame, only when a block of it has changed. Blocks can be damaged, which
/// shows, and destroyed; a reload brings back every block as it was built. Below `waterLevel` lies water.
class VoxelWorld : public Component {
 public:
  /// What is left of a block that damage has begun on.
  struct Placeholder {
    Vec3i cell{0};
    int resistance = 0;  ///< The points left.
    int original = 0;
  };

  /// Where a position falls: no chunk means that nothing was ever built there.
  struct Lookup {
    VoxelChunk* chunk = nullptr;
    int index = 0;
    Vec3i cell{0};
    const Voxel& Get() const { return chunk->voxels[index]; }
  };

  using ModelBuilt = std::function<void(const std::shared_ptr<const VoxelModel>&, Vec3)>;

  static void Describe(Type<VoxelWorld>& type);
  /// The world of the loaded scenes, while there is one. Asked by every character in every frame, so it is
  /// remembered when the world wakes rather than looked for.
  static VoxelWorld* Instance();

  static Vec3i CellAt(Vec3 position);
  static Vec3 CenterOf(Vec3i cell) { return Vec3(cell) + Vec3(0.5f); }

  bool Initialised() const { return initialised_; }
  Lookup Find(Vec3 position);
  const Voxel* VoxelAt(Vec3i cell) const;
  /// Null for an empty cell.
  const BlockType* KindOf(const Voxel& voxel) const;
  bool HasWater(const Voxel& voxel) const;
  int BlockCount() const;
  int BuiltBlockCount() const { return static_cast<int>(asBuilt_.size()); }  ///< What a reload brings back.

  /// Puts a block of the kind named, or empties the cell for an empty name.
  void SetBlock(Vec3i cell, std::string_view kind);
  /// Builds the model's blocks from the bottom up over `seconds`, and then calls `built`. A quarter turn
  /// turns the model about y round its origin.
  void BuildModel(const std::shared_ptr<const VoxelModel>& model, Vec3 position, float seconds,
                  int quarterTurns, ModelBuilt built);

  /// The block's placeholder, made with the block's full resistance on first use.
  Placeholder& GetPlaceholder(Vec3i cell);
  /// Takes points off the block's resistance, never below nothing; the block shows how much is gone.
  void Damage(Vec3i cell, int points);
  void Destroy(Vec3i cell);
  void DestroyAll();
  /// Every block that was built comes back whole, and nothing else, solid in the same frame.
  void Reload();

  /// Chunks farther than `keepDistance` on the ground plane from the anchor are put away.
  void SetAnchor(SceneObject* anchor) {
    anchor_ = anchor;
    nearStale_ = true;
  }

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  std::vector<BlockType> blocks;  ///< The kinds of block that models name.
  float waterLevel = -1000;
  Material water{Color(0.2f, 0.55f, 0.85f, 0.7f)};
  Vec2 waterSize{0};  ///< The water's surface drawn round the origin; nothing for none.
  Color crack{0.35f, 0.12f, 0.08f, 1};
  float keepDistance = 200;
  Event<> onInitialised;

 private:
  using Key = std::tuple<int, int, int>;
  static Key KeyOf(Vec3i cell) { return {cell.x, cell.y, cell.z}; }

  VoxelChunk* ChunkOf(Vec3i cell, bool make);
  void Place(Vec3i cell, std::uint8_t type);
  void Touch(VoxelChunk& chunk, Vec3i cell, bool shape);
  void MarkDirty(VoxelChunk& chunk, bool shape);
  void Rebuild(VoxelChunk& chunk);
  void KeepNearAnchor();
  std::uint8_t TypeNamed(std::string_view kind) const;
  Routine Build(std::shared_ptr<const VoxelModel> model, Vec3 position, float seconds, int quarterTurns,
                ModelBuilt built);

  std::map<Key, std::unique_ptr<VoxelChunk>> chunks_;
  std::map<Key, Placeholder> placeholders_;
  std::map<Key, std::uint8_t> asBuilt_;
  Ref<SceneObject> anchor_;
  bool initialised_ = false;
  float sinceLooks_ = 0;            ///< Since the looks of chunks whose shape stayed were last made again.
  std::vector<VoxelChunk*> dirty_;  ///< The chunks to make again, each once.
  Vec3 anchorChecked_;              ///< Where the anchor was when the chunks near it were last found.
  bool nearStale_ = true;           ///< A chunk or the anchor has come since.
};

}  // namespace platform::voxel
