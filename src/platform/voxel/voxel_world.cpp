/*
 * Keeps a world of blocks in chunks that are made when a block is first put in them, and turns
 * changes to the blocks into meshes and colliders. Edits end in `Place` or `Damage`, which change
 * the cell and pass through `Touch` to put the affected chunks on `dirty_`; `OnLateUpdate` takes
 * that list and calls `Rebuild`. `SetBlock` also notes its block in `asBuilt_`, from which
 * `Reload` restores the world after destruction. `placeholders_` holds the resistance left to
 * blocks that were hit, and is cleared wherever the blocks themselves are replaced.
 */
#include "platform/voxel/voxel_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/voxel/voxel_mesher.h"

namespace platform::voxel {

VELTO_COMPONENT(VoxelWorld);

namespace {

struct CurrentWorld {
  Ref<VoxelWorld> world;
};

}  // namespace

void BlockType::Describe(Type<BlockType>& type) {
  type.Field("name", &BlockType::name)
      .Field("color", &BlockType::color)
      .Field("resistance", &BlockType::resistance)
      .Field("renderType", &BlockType::renderType);
}

void VoxelWorld::Describe(Type<VoxelWorld>& type) {
  type.Field("blocks", &VoxelWorld::blocks)
      .Field("waterLevel", &VoxelWorld::waterLevel)
      .Field("water", &VoxelWorld::water)
      .Field("waterSize", &VoxelWorld::waterSize)
      .Field("crack", &VoxelWorld::crack)
      .Field("keepDistance", &VoxelWorld::keepDistance)
      .Field("onInitialised", &VoxelWorld::onInitialised)
      .Method("DestroyAll", &VoxelWorld::DestroyAll)
      .Method("Reload", &VoxelWorld::Reload);
}

// Gives the world whose `OnCreate` ran last, as each one overwrites the slot.
VoxelWorld* VoxelWorld::Instance() { return Slot<CurrentWorld>().world.Get(); }

void VoxelWorld::OnCreate() { Slot<CurrentWorld>().world = this; }

Vec3i VoxelWorld::CellAt(Vec3 position) {
  return {static_cast<int>(std::floor(position.x)), static_cast<int>(std::floor(position.y)),
          static_cast<int>(std::floor(position.z))};
}

void VoxelWorld::OnStart() {
  // The surface is one flat quad centred on x and z; a size of zero or less on either side leaves
  // it out.
  if (waterSize.x > 0 && waterSize.y > 0) {
    SceneObject& surface = SceneObject::Create("Water", &Object());
    surface.layer = LayerIndex("Water");
    MeshBuilder builder;
    const float x = waterSize.x / 2, z = waterSize.y / 2;
    builder.AddQuad({-x, waterLevel, -z}, {-x, waterLevel, z}, {x, waterLevel, z}, {x, waterLevel, -z});
    surface.Add<MeshRenderer>([&](MeshRenderer& renderer) {
      renderer.SetMesh(builder.Build());
      renderer.SetMaterial(0, water);
    });
  }
  // Set before the event, so that a listener already finds the world initialised.
  initialised_ = true;
  onInitialised.Invoke();
}

// Finds the chunk by its first cell: cell (-1, 0, 9) belongs to the chunk at (-8, 0, 8). Without
// `make` a missing chunk gives null, so that looking never fills the map with empty chunks.
VoxelChunk* VoxelWorld::ChunkOf(Vec3i cell, bool make) {
  const Vec3i origin = VoxelChunk::OriginOf(cell);
  auto found = chunks_.find(KeyOf(origin));
  if (found != chunks_.end()) return found->second.get();
  if (!make) return nullptr;
  auto chunk = std::make_unique<VoxelChunk>();
  chunk->origin = origin;
  // A new chunk starts with both dirty flags set, so `MarkDirty` would take it as already listed
  // and never add it.
  dirty_.push_back(chunk.get());  // Made dirty.
  return chunks_.emplace(KeyOf(origin), std::move(chunk)).first->second.get();
}

VoxelWorld::Lookup VoxelWorld::Find(Vec3 position) {
  const Vec3i cell = CellAt(position);
  VoxelChunk* chunk = ChunkOf(cell, false);
  if (!chunk) return {.cell = cell};
  return {chunk, VoxelChunk::IndexOf(cell - chunk->origin), cell};
}

const Voxel* VoxelWorld::VoxelAt(Vec3i cell) const {
  const auto found = chunks_.find(KeyOf(VoxelChunk::OriginOf(cell)));
  if (found == chunks_.end()) return nullptr;
  return &found->second->voxels[VoxelChunk::IndexOf(cell - found->second->origin)];
}

const BlockType* VoxelWorld::KindOf(const Voxel& voxel) const {
  if (voxel.IsEmpty() || voxel.type > blocks.size()) return nullptr;
  return &blocks[voxel.type - 1];
}

bool VoxelWorld::HasWater(const Voxel& voxel) const {
  const BlockType* kind = KindOf(voxel);
  return kind && kind->renderType == RenderType::Water;
}

int VoxelWorld::BlockCount() const {
  int count = 0;
  for (const auto& [key, chunk] : chunks_) count += chunk->filled;
  return count;
}

// Gives 1 + the index of the first kind of that name. An unknown name is logged and gives 0, as an
// empty one does, so `SetBlock` then clears the cell.
std::uint8_t VoxelWorld::TypeNamed(std::string_view kind) const {
  if (kind.empty()) return 0;
  const auto found = std::ranges::find(blocks, kind, &BlockType::name);
  if (found == blocks.end()) {
    LogError("<VoxelWorld> there is no kind of block \"" + std::string(kind) + "\"");
    return 0;
  }
  return static_cast<std::uint8_t>(found - blocks.begin() + 1);
}

// Besides placing the block, records it as part of what `Reload` brings back. `Place` alone leaves
// that record as it is.
void VoxelWorld::SetBlock(Vec3i cell, std::string_view kind) {
  const std::uint8_t type = TypeNamed(kind);
  if (type == 0) {
    asBuilt_.erase(KeyOf(cell));
  } else {
    asBuilt_[KeyOf(cell)] = type;
  }
  Place(cell, type);
}

void VoxelWorld::Place(Vec3i cell, std::uint8_t type) {
  VoxelChunk* chunk = ChunkOf(cell, type != 0);
  if (!chunk) return;
  Voxel& voxel = chunk->voxels[VoxelChunk::IndexOf(cell - chunk->origin)];
  // The same kind with damage goes on, which makes the block whole again.
  if (voxel.type == type && voxel.damage == 0) return;
  // Counts +1 for a block in an empty cell, -1 for a cleared one and 0 when one kind replaces
  // another.
  chunk->filled += (type != 0) - (voxel.type != 0);
  voxel = {.type = type};
  // The points left belonged to the old block; kept, they would weaken the new one.
  placeholders_.erase(KeyOf(cell));
  Touch(*chunk, cell, true);
}

// A changed block can uncover a face of its neighbour in the next chunk.
void VoxelWorld::Touch(VoxelChunk& chunk, Vec3i cell, bool shape) {
  MarkDirty(chunk, shape);
  // Damage changes only the block's own colour, so the neighbours' faces stay right.
  if (!shape) return;
  // Only a cell at the chunk's edge reaches others: (7, 3, 3) marks the chunk at (8, 0, 0), while
  // (3, 3, 3) marks none.
  for (int axis = 0; axis < 3; ++axis) {
    for (const int step : {-1, 1}) {
      Vec3i next = cell;
      next[axis] += step;
      VoxelChunk* other = ChunkOf(next, false);
      if (other && other != &chunk) MarkDirty(*other, true);
    }
  }
}

// A chunk is in `dirty_` once as long as either flag is set, so the flags are tested before they
// are raised. A shape change already waiting is not lost to a later change of look.
void VoxelWorld::MarkDirty(VoxelChunk& chunk, bool shape) {
  if (!chunk.lookDirty && !chunk.shapeDirty) dirty_.push_back(&chunk);
  chunk.lookDirty = true;
  chunk.shapeDirty = chunk.shapeDirty || shape;
}

void VoxelWorld::BuildModel(const std::shared_ptr<const VoxelModel>& model, Vec3 position, float seconds,
                            int quarterTurns, ModelBuilt built) {
  if (!model) {
    LogError("<VoxelWorld> [BuildModel] no model to build");
    return;
  }
  StartRoutine(Build(model, position, seconds, quarterTurns, std::move(built)));
}

// The model is taken by value, as a shared pointer, because the routine goes on over later frames
// and must keep it alive.
Routine VoxelWorld::Build(std::shared_ptr<const VoxelModel> model, Vec3 position, float seconds,
                          int quarterTurns, ModelBuilt built) {
  const Vec3i origin = CellAt(position);
  // Brings negative turns into 0 to 3: -1 becomes 3. Each turn takes (1, 0, 0) to (0, 0, -1).
  const int turns = ((quarterTurns % 4) + 4) % 4;
  const auto turned = [turns](Vec3i cell) {
    for (int turn = 0; turn < turns; ++turn) cell = {cell.z, cell.y, -cell.x};
    return cell;
  };
  const std::size_t total = model->blocks.size();
  // The frame time is read once, at the start. 100 blocks over 1 second at 1/32 second a frame
  // give 32 frames and 4 blocks in each, rounded up, so the model is done after 25. With 0 seconds
  // it all goes into one step.
  const double frames = std::max(1.0, std::ceil(static_cast<double>(seconds) / Time::Delta()));
  const auto perFrame = static_cast<std::size_t>(std::ceil(static_cast<double>(total) / frames));
  std::size_t next = 0;
  for (;;) {
    const std::size_t end = std::min(total, next + std::max<std::size_t>(perFrame, 1));
    for (; next < end; ++next) {
      const VoxelModel::Block& block = model->blocks[next];
      SetBlock(origin + turned(block.cell), block.type);
    }
    // Tested before the wait, so `built` is called in the same frame as the last block, and at
    // once for an empty model.
    if (next >= total) break;
    co_await NextFrame();
  }
  if (built) built(model, position);
}

VoxelWorld::Placeholder& VoxelWorld::GetPlaceholder(Vec3i cell) {
  auto found = placeholders_.find(KeyOf(cell));
  if (found != placeholders_.end()) return found->second;
  const Voxel* voxel = VoxelAt(cell);
  const BlockType* kind = voxel ? KindOf(*voxel) : nullptr;
  const int resistance = kind ? kind->resistance : 0;
  return placeholders_.emplace(KeyOf(cell), Placeholder{cell, resistance, resistance}).first->second;
}

// Wears the block down but never removes it, even at 0 points; that takes `Destroy`.
void VoxelWorld::Damage(Vec3i cell, int points) {
  VoxelChunk* chunk = ChunkOf(cell, false);
  if (!chunk || points <= 0) return;
  Voxel& voxel = chunk->voxels[VoxelChunk::IndexOf(cell - chunk->origin)];
  if (voxel.IsEmpty()) return;
  Placeholder& placeholder = GetPlaceholder(cell);
  placeholder.resistance = std::max(0, placeholder.resistance - points);
  const float gone = placeholder.original > 0 ? 1.0f - static_cast<float>(placeholder.resistance) /
                                                           static_cast<float>(placeholder.original)
                                              : 1.0f;
  // Of a resistance of 30, hits of 10 points give steps 2, 3 and 4, as 1.33, 2.67 and 4 are
  // rounded up. A block with no resistance goes straight to the last step.
  const auto step = static_cast<std::uint8_t>(
      std::clamp(static_cast<int>(std::ceil(gone * Voxel::kDamageSteps)), 1, Voxel::kDamageSteps));
  if (voxel.damage == step) return;
  voxel.damage = step;
  Touch(*chunk, cell, false);
}

// Leaves `asBuilt_` alone, so `Reload` puts the block back.
void VoxelWorld::Destroy(Vec3i cell) { Place(cell, 0); }

void VoxelWorld::DestroyAll() {
  for (auto& [key, chunk] : chunks_) {
    if (chunk->filled == 0) continue;
    chunk->voxels.fill({});
    chunk->filled = 0;
    // `Touch` is not needed for the neighbours: those with blocks are emptied and marked by this
    // same loop.
    MarkDirty(*chunk, true);
  }
  placeholders_.clear();
}

void VoxelWorld::Reload() {
  placeholders_.clear();
  for (auto& [key, chunk] : chunks_) {
    for (Voxel& voxel : chunk->voxels) {
      if (voxel.IsEmpty() && voxel.damage == 0) continue;
      voxel = {};
      MarkDirty(*chunk, true);
    }
    // Must be 0 before the blocks return, as `Place` counts each of them up from here.
    chunk->filled = 0;
  }
  for (const auto& [key, type] : asBuilt_) {
    const auto [x, y, z] = key;
    Place({x, y, z}, type);
  }
  // Made again at once rather than at the frame's end: whoever is put back on the world in this frame, as at
  // the start of a new round, is set down on what came back and not through the holes that were there.
  for (VoxelChunk* chunk : std::exchange(dirty_, {})) Rebuild(*chunk);
}

// A crumbling floor darkens the blocks of a chunk on many frames in a row, one hit at a time. A changed
// shape is made again at once, as characters stand on it; a look whose shape stayed waits for the others
// of a tenth of a second, and they are made again together.
void VoxelWorld::OnLateUpdate() {
  constexpr float kLookSeconds = 0.1f;
  sinceLooks_ += Time::Delta();
  const bool looksDue = sinceLooks_ >= kLookSeconds;
  std::vector<VoxelChunk*> waiting;
  // The list is emptied first, and chunks that wait go back on it below. Their flags stay set, so
  // `MarkDirty` would not list them again by itself.
  for (VoxelChunk* chunk : std::exchange(dirty_, {})) {
    if (!chunk->shapeDirty && !looksDue) {
      waiting.push_back(chunk);
      continue;
    }
    Rebuild(*chunk);
    // The time starts over only when something was made again, so the first hit after a quiet
    // spell shows in its own frame.
    if (looksDue) sinceLooks_ = 0;
  }
  dirty_.insert(dirty_.end(), waiting.begin(), waiting.end());
  KeepNearAnchor();
}

// Expects the chunk to be off `dirty_` already, since it clears the flags that stand for being
// listed.
void VoxelWorld::Rebuild(VoxelChunk& chunk) {
  if (!chunk.holder) {
    SceneObject& holder = SceneObject::Create("Chunk", &Object());
    holder.layer = Object().layer;
    // Each chunk is a batch of its own, so that a changed block remerges one chunk and not its neighbours.
    holder.Add<MeshRenderer>([&](MeshRenderer& renderer) {
      // Slot 1 is where `BuildChunkLook` puts water, so the order matters.
      renderer.SetMaterials({Material{}, water});
      renderer.SetStaticBatch(holder.Id());
    });
    holder.Add<MeshCollider>();
    chunk.holder = &holder;
    // A new holder has not been measured against the anchor yet, so the next check must not be
    // skipped.
    nearStale_ = true;
  }
  const VoxelLookup lookup = [this](Vec3i cell) { return VoxelAt(cell); };
  if (chunk.lookDirty) {
    std::shared_ptr<const Mesh> look = BuildChunkLook(chunk, lookup, blocks, crack);
    MeshRenderer& renderer = *chunk.holder->Get<MeshRenderer>();
    renderer.SetEnabled(look != nullptr);
    if (look) renderer.SetMesh(std::move(look));
  }
  if (chunk.shapeDirty) {
    const std::vector<Vec3> shape = BuildChunkShape(chunk, lookup, blocks);
    MeshCollider& collider = *chunk.holder->Get<MeshCollider>();
    collider.SetEnabled(!shape.empty());
    if (!shape.empty()) collider.SetTriangles(shape);
  }
  chunk.lookDirty = chunk.shapeDirty = false;
}

void VoxelWorld::KeepNearAnchor() {
  if (!anchor_) return;
  // Which chunks are near changes little within a metre: they are found again once the anchor has moved
  // that far, or a chunk has been made.
  const Vec3 at = anchor_->Position();
  if (!nearStale_ && glm::distance(at, anchorChecked_) < 1) return;
  nearStale_ = false;
  anchorChecked_ = at;
  for (auto& [key, chunk] : chunks_) {
    if (!chunk->holder) continue;
    const Vec3 middle = Vec3(chunk->origin) + Vec3(VoxelChunk::kSize / 2.0f);
    const float distance = glm::length(Vec2(middle.x - at.x, middle.z - at.z));
    // Measured across the ground, to the chunk's middle. A corner is at most 5.7 from the middle
    // and the anchor may move 1 between checks, so the margin of 8 keeps a chunk active while any
    // part of it is within `keepDistance`.
    const bool near = distance <= keepDistance + VoxelChunk::kSize;
    if (chunk->holder->Active() != near) chunk->holder->SetActive(near);
  }
}

}  // namespace platform::voxel
