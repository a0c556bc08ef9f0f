/*
 * Keeps the list of running renderers and turns each into a Solid for the next picture. Setters
 * only record the change and mark the renderer stale; NextSolid then rebuilds the cached solid,
 * its lighting and its fingerprint in one go. It also counts pictures since the last movement,
 * which decides whether the solid is resting. The mesh is either one that was set or a primitive
 * built on demand and shared between renderers of equal shape.
 */
#include "platform/render/mesh_renderer.h"

#include <unordered_map>

#include "platform/render/baked_lighting.h"
#include "platform/render/digest.h"
#include "platform/render/lightmap_chart.h"
#include "platform/scene/types/type.h"

namespace platform {
namespace {

constexpr int kPicturesToRest = 45;

struct RunningRenderers {
  std::vector<MeshRenderer*> all;
};

// The table holds weak pointers, so a mesh lives only as long as someone uses it. An expired entry
// is built again in place, through the reference into the table.
std::shared_ptr<const Mesh> SharedPrimitiveMesh(const Shape& shape, bool smooth) {
  struct Known {
    std::unordered_map<std::uint64_t, std::weak_ptr<const Mesh>> meshes;
  };
  std::weak_ptr<const Mesh>& known = Slot<Known>().meshes[Digest().Add(shape).Add(smooth).Result()];
  std::shared_ptr<const Mesh> mesh = known.lock();
  if (!mesh) {
    MeshBuilder builder;
    builder.paint.smooth = smooth;
    builder.AddShape(shape);
    known = mesh = builder.Build();
  }
  return mesh;
}

// Layer, resting and static batch are left out, so changing them alone keeps the fingerprint.
// Bounds need no entry, as they follow from the mesh and the matrix.
std::uint64_t FingerprintOf(const Solid& solid) {
  Digest digest;
  digest.Add(solid.mesh->Fingerprint()).Add(solid.toWorld).Add(solid.tint);
  for (const Material& material : solid.materials) {
    digest.Add(material.color).Add(Vec3(material.emission, material.grid, material.gridStrength));
  }
  if (solid.lightmapPlace) digest.Add(*solid.lightmapPlace);
  if (solid.probe) digest.Add(solid.probe->coefficients);
  return digest.Result();
}

}  // namespace

VELTO_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  using Self = MeshRenderer;
  type.Property(
          "shape", +[](Self& self, ShapeKind kind) { self.EditPrimitive().kind = kind; })
      .Property(
          "size", +[](Self& self, Vec3 size) { self.EditPrimitive().size = size; })
      .Property(
          "bevel", +[](Self& self, float bevel) { self.EditPrimitive().bevel = bevel; })
      .Property(
          "taper", +[](Self& self, Vec2 taper) { self.EditPrimitive().taper = taper; })
      .Property(
          "segments", +[](Self& self, int segments) { self.EditPrimitive().segments = segments; })
      .Field("smooth", &Self::smooth_)
      .Field("center", &Self::center_)
      .Property("model", &Self::SetModel)
      .Property(
          "material", +[](Self& self, const Material& material) { self.SetMaterial(0, material); })
      .Property("materials", &Self::SetMaterials)
      .Property("tint", &Self::SetTint)
      .Method("SetTint", &Self::SetTint);
}

// Call it once per picture, since each call also moves every renderer's countdown to rest one step
// on.
std::vector<Solid> MeshRenderer::CollectSolids() {
  const std::vector<MeshRenderer*>& running = Slot<RunningRenderers>().all;
  std::vector<Solid> solids;
  solids.reserve(running.size());
  for (MeshRenderer* renderer : running) solids.push_back(renderer->NextSolid());
  return solids;
}

// The set mesh has to go, because CurrentMesh prefers it to the primitive.
void MeshRenderer::SetPrimitive(const Shape& shape) {
  EditPrimitive() = shape;
  mesh_ = nullptr;
}

void MeshRenderer::SetModel(const std::shared_ptr<const Model>& model) {
  SetMesh(model ? model->mesh : nullptr);
  if (!model) return;
  // Slots set by hand survive: if only slot 1 was set and the model has three materials, slots 0
  // and 2 come from the model. A null model returns earlier and leaves the materials alone.
  materials_.resize(std::max(model->materials.size(), slotIsSet_.size()));
  for (std::size_t slot = 0; slot < model->materials.size(); ++slot) {
    if (slot >= slotIsSet_.size() || !slotIsSet_[slot]) materials_[slot] = model->materials[slot];
  }
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  stale_ = true;
}

const Mesh& MeshRenderer::CurrentMesh() const {
  if (mesh_) return *mesh_;
  if (!primitiveMesh_) primitiveMesh_ = SharedPrimitiveMesh(shape_, smooth_);
  return *primitiveMesh_;
}

void MeshRenderer::SetMaterials(const std::vector<Material>& materials) {
  for (int slot = 0; slot < std::ssize(materials); ++slot) SetMaterial(slot, materials[slot]);
}

void MeshRenderer::SetMaterial(int slot, const Material& material) {
  if (slot >= std::ssize(slotIsSet_)) slotIsSet_.resize(slot + 1);
  // Resizing may move the vector's storage, which would leave a reference into it dangling.
  Material copy = material;  // It may be one of ours.
  materials_.resize(std::max(materials_.size(), slotIsSet_.size()));
  materials_.at(slot) = std::move(copy);
  slotIsSet_[slot] = true;
  stale_ = true;
}

void MeshRenderer::SetTint(Color tint) {
  tint_ = tint;
  stale_ = true;
}

void MeshRenderer::SetLightmap(int index, Vec4 scaleOffset) {
  lightmapIndex_ = index;
  lightmapScaleOffset_ = scaleOffset;
  stale_ = true;
}

std::uint64_t MeshRenderer::LightmapKey() const {
  return platform::LightmapKey(CurrentMesh(), MeshToWorld());
}

void MeshRenderer::SetStaticBatch(int id) {
  staticBatch_ = id;
  stale_ = true;
}

Bounds MeshRenderer::WorldBounds() const { return CurrentMesh().LocalBounds().Transformed(MeshToWorld()); }

void MeshRenderer::OnEnable() {
  std::vector<MeshRenderer*>& running = Slot<RunningRenderers>().all;
  runningIndex_ = running.size();
  running.push_back(this);
  stale_ = true;
}

void MeshRenderer::OnDisable() {
  std::vector<MeshRenderer*>& running = Slot<RunningRenderers>().all;
  // The last renderer takes over the freed place, so removal needs no search, but the order of the
  // list changes. Its index must be updated before the list shrinks. When this renderer is the
  // last, both assignments change nothing.
  running.back()->runningIndex_ = runningIndex_;
  running[runningIndex_] = running.back();
  running.pop_back();
}

// Dropping the cached mesh first makes the next CurrentMesh look one up for the edited shape.
Shape& MeshRenderer::EditPrimitive() {
  primitiveMesh_ = nullptr;
  stale_ = true;
  return shape_;
}

Mat4 MeshRenderer::MeshToWorld() const {
  Mat4 matrix = Object().LocalToWorld();
  // Column 3 is the translation. Passing the center through the matrix lets it turn and scale with
  // the object.
  matrix[3] = matrix * Vec4(center_, 1);
  return matrix;
}

// After a move in picture N the countdown stands at 45, so pictures N to N + 44 are not resting
// and N + 45 is, unless another move restarts it.
const Solid& MeshRenderer::NextSolid() {
  if (picturesUntilRest_ > 0) --picturesUntilRest_;
  const BakedLighting& lighting = BakedLighting::Current();
  // New baked lighting makes the solid stale even if nothing about the renderer changed.
  if (std::exchange(lightingVersion_, lighting.Version()) != lighting.Version()) stale_ = true;
  if (std::exchange(stale_, false)) {
    const Solid before = solid_;
    solid_ = {&CurrentMesh(), materials_, MeshToWorld(), tint_, WorldBounds()};
    solid_.staticBatch = staticBatch_;
    solid_.lightmapPlace = lighting.PlaceInStack(lightmapIndex_, lightmapScaleOffset_);
    if (!solid_.lightmapPlace) solid_.probe = lighting.ProbeAt(solid_.bounds.Center());
    solid_.fingerprint = FingerprintOf(solid_);
    // A renderer's first solid has no predecessor and counts as resting at once. The old mesh
    // pointer is only tested for null, as that mesh may be gone by now.
    if (before.mesh && staticBatch_ == 0 && (before.toWorld != solid_.toWorld || before.tint != tint_))
      picturesUntilRest_ = kPicturesToRest;
  }
  // Read for every picture, because a change of layer does not mark the renderer stale.
  solid_.layer = Object().layer;
  solid_.resting = picturesUntilRest_ == 0;
  return solid_;
}

}  // namespace platform
