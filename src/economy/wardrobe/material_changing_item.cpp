/*
 * Turns an item id into materials on a fixed list of renderers. UpdateItem finds the item's render
 * option and its material step, TryRender first fetches one shared material when
 * loadMultiMaterials is set, and Render then walks the slots and loads what is not yet worn. Loads
 * may finish in a later frame, so their callbacks hold a Ref to the component and do nothing once
 * it is gone.
 */
#include "economy/wardrobe/material_changing_item.h"

#include <algorithm>

#include "core/data/catalog/total_items_storage.h"
#include "economy/wardrobe/resource_loader.h"
#include "platform/scene/types/type.h"

namespace Customization {
namespace {

// "skins/ak/red" gives "red", and a path without a slash comes back whole. Render needs the bare
// name because it compares it with the name of the material in the slot.
std::string LastSegment(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

VELTO_COMPONENT(MaterialChangingItem);

void MaterialChangingItem::Describe(platform::Type<MaterialChangingItem>& type) {
  type.Base<CustomContainer>()
      .Field("renderOptionId", &MaterialChangingItem::renderOptionId)
      .Field("renderers", &MaterialChangingItem::renderers)
      .Field("loadMultiMaterials", &MaterialChangingItem::loadMultiMaterials)
      .Field("ignoreMaterials", &MaterialChangingItem::ignoreMaterials)
      .Field("async", &MaterialChangingItem::async);
}

void MaterialChangingItem::UpdateItem(const std::string& /*generatorId*/, const std::string& info,
                                      bool /*isInicializator*/) {
  // An unknown item, a missing option or an option without a material step leaves the renderers as
  // they are. Of several material steps the first one counts.
  const std::optional<SectionItem> item = TotalItemsStorage::GetItem(info, true, false);
  if (!item) return;
  const auto option = std::ranges::find(item->renderOptions, renderOptionId, &RenderOption::optionId);
  if (option == item->renderOptions.end()) return;
  const auto step = std::ranges::find(option->renderSteps, RenderType::Material, &RenderStep::renderType);
  if (step != option->renderSteps.end()) TryRender(*step);
}

void MaterialChangingItem::TryRender(const RenderStep& step) {
  if (!loadMultiMaterials) {
    Render(step, {});
    return;
  }
  // The callback may run after UpdateItem has returned and its item is gone, so it captures a copy
  // of the step and not the reference.
  const platform::Ref<MaterialChangingItem> self = this;
  ResourceLoader::Load<platform::Material>(
      step.renderInfo + "_m_0",
      [self, step](const platform::Material* shared) {
        if (!self) return;
        std::map<int, platform::Material> target;
        // The key is a slot, so the shared material goes to slot 0 of each renderer unless that
        // slot is ignored. If it is missing, the map stays empty and Render loads a material for
        // each slot.
        if (shared) target.emplace(0, *shared);
        self->Render(step, target);
      },
      {}, async);
}

void MaterialChangingItem::Render(const RenderStep& step,
                                  const std::map<int, platform::Material>& targetMaterials) {
  const std::string name = LastSegment(step.renderInfo);
  for (std::size_t r = 0; r < renderers.size(); ++r) {
    platform::MeshRenderer* renderer = renderers[r];
    if (!renderer) continue;
    const std::size_t slots = renderer->Materials().size();
    // Ignored slots leave no gap in the numbering: with slot 0 ignored and a step of "skins/red",
    // slots 1 and 2 of renderer 3 load "skins/red_3_0" and "skins/red_3_1".
    int n = 0;
    for (std::size_t k = 0; k < slots; ++k) {
      const int slot = static_cast<int>(k);
      if (std::ranges::find(ignoreMaterials, slot) != ignoreMaterials.end()) continue;
      const std::string suffix = "_" + std::to_string(n);
      const std::string shown = name + "_" + (multiMaterial ? std::string("m") : std::to_string(r)) + suffix;
      // A slot that already shows the wanted material is not loaded again, but n must still rise,
      // or the slots after it would ask for the wrong names.
      if (renderer->Materials()[k].Name() == shown) {
        ++n;
        continue;
      }
      if (const auto target = targetMaterials.find(slot); target != targetMaterials.end()) {
        SetRendererMaterial(&target->second, renderer, slot);
      } else {
        const platform::Ref<MaterialChangingItem> self = this;
        // The renderer can be destroyed while the load waits; the Ref is then null and
        // SetRendererMaterial does nothing.
        const platform::Ref<platform::MeshRenderer> held = renderer;
        ResourceLoader::Load<platform::Material>(
            step.renderInfo + "_" + std::to_string(r) + suffix,
            [self, held, slot](const platform::Material* loaded) {
              if (self) self->SetRendererMaterial(loaded, held, slot);
            },
            {}, async);
      }
      ++n;
    }
  }
}

void MaterialChangingItem::SetRendererMaterial(const platform::Material* mat, platform::MeshRenderer* r,
                                               int materialIndex) {
  // A failed load arrives here as a null material, and the slot keeps what it had.
  if (!mat || !r || materialIndex < 0) return;
  r->SetMaterial(materialIndex, *mat);
}

// The first material to load is kept in multiMaterial, and later calls put that one on without
// loading, whatever path they name. A failed load keeps nothing, so the next call tries again.
void MaterialChangingItem::LoadMultiMaterial(const std::string& path, int rendererIndex, int materialIndex) {
  if (rendererIndex < 0 || rendererIndex >= static_cast<int>(renderers.size())) return;
  if (!multiMaterial) {
    const platform::Ref<MaterialChangingItem> self = this;
    ResourceLoader::Load<platform::Material>(
        path,
        [self, rendererIndex, materialIndex](const platform::Material* loaded) {
          if (!self || !loaded) return;
          self->multiMaterial = *loaded;
          self->SetRendererMaterial(loaded, self->renderers[static_cast<std::size_t>(rendererIndex)],
                                    materialIndex);
        },
        {}, async);
    return;
  }
  SetRendererMaterial(&*multiMaterial, renderers[static_cast<std::size_t>(rendererIndex)], materialIndex);
}

}  // namespace Customization
