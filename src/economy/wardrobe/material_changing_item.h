#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/data/catalog/render_option.h"
#include "economy/wardrobe/customizable_item.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace Customization {

/// Dresses a fixed set of renderers in an item's materials: slot k of renderer r takes the material named
/// by the item's `Material` step, then "_r_n", where n counts the slots that are not ignored.
class MaterialChangingItem : public CustomContainer {
 public:
  static void Describe(platform::Type<MaterialChangingItem>& type);

  void UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) override;
  void TryRender(const RenderStep& step);
  void Render(const RenderStep& step, const std::map<int, platform::Material>& targetMaterials);
  void SetRendererMaterial(const platform::Material* mat, platform::MeshRenderer* r, int materialIndex);
  void LoadMultiMaterial(const std::string& path, int rendererIndex, int materialIndex);

  std::string renderOptionId;
  std::vector<platform::Ref<platform::MeshRenderer>> renderers;
  bool loadMultiMaterials = false;
  std::vector<int> ignoreMaterials;
  bool async = false;
  std::optional<platform::Material> multiMaterial;
};

}  // namespace Customization
