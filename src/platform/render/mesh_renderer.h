#pragma once

#include <memory>
#include <vector>

#include "platform/render/model.h"
#include "platform/render/picture_plan.h"
#include "platform/scene/component.h"

namespace platform {

/// Makes its object visible: as one primitive (a unit box unless told otherwise), a model, or a mesh built
/// by code. Renderers that keep still are merged by themselves, so thousands are cheap.
class MeshRenderer : public Component {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// Those of the current app that are running, ready for one picture.
  static std::vector<Solid> CollectSolids();

  const Shape& Primitive() const { return shape_; }
  void SetPrimitive(const Shape& shape);
  void SetModel(const std::shared_ptr<const Model>& model);  ///< Its materials fill the slots not yet set.
  void SetMesh(std::shared_ptr<const Mesh> mesh);            ///< Null goes back to the primitive.
  const Mesh& CurrentMesh() const;

  /// By slot; never empty.
  const std::vector<Material>& Materials() const { return materials_; }
  void SetMaterials(const std::vector<Material>& materials);  ///< From slot 0 on.
  void SetMaterial(int slot, const Material& material);

  Color Tint() const { return tint_; }
  void SetTint(Color tint);  ///< Multiplies every material, alpha included.

  Bounds WorldBounds() const;

  /// Its part of the scene's baked lighting; index -1 for none, when it takes its light from probes.
  int LightmapIndex() const { return lightmapIndex_; }
  Vec4 LightmapScaleOffset() const { return lightmapScaleOffset_; }
  void SetLightmap(int index, Vec4 scaleOffset);
  std::uint64_t LightmapKey() const;  ///< What a baked scenario knows it by.

  /// Merged with the other renderers of the batch `id`, and never moved again; 0 for none.
  int StaticBatch() const { return staticBatch_; }
  void SetStaticBatch(int id);

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { stale_ = true; }

 private:
  Shape& EditPrimitive();
  Mat4 MeshToWorld() const;
  const Solid& NextSolid();

  Shape shape_;
  bool smooth_ = false;
  Vec3 center_;  ///< Moves the mesh within its object.
  std::shared_ptr<const Mesh> mesh_;
  mutable std::shared_ptr<const Mesh> primitiveMesh_;
  std::vector<Material> materials_{1};
  std::vector<bool> slotIsSet_;
  Color tint_;

  int lightmapIndex_ = -1;
  Vec4 lightmapScaleOffset_{1, 1, 0, 0};
  int staticBatch_ = 0;
  int lightingVersion_ = -1;

  Solid solid_;
  bool stale_ = true;
  int picturesUntilRest_ = 0;
  std::size_t runningIndex_ = 0;
};

}  // namespace platform
