/*
 * Resolves an item id to a model and places a copy of it under content. UpdateItem stores the
 * item's extra values under the generator id, then either loads the model or follows the id of
 * another item by calling itself. GenerateFromModel places the copy once the template arrives and
 * passes the same generator id into it, so that the items inside can read the stored values. The
 * remaining methods act on the renderers and animators below this object.
 */
#include "economy/wardrobe/resource_generating_item.h"

#include <algorithm>

#include "core/data/catalog/total_items_storage.h"
#include "core/log/debugger.h"
#include "economy/wardrobe/custom_item_storage.h"
#include "economy/wardrobe/resource_loader.h"
#include "economy/wardrobe/selected_items_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Customization {

VELTO_COMPONENT(ResourceGeneratingItem);

void ResourceGeneratingItem::Describe(platform::Type<ResourceGeneratingItem>& type) {
  type.Base<CustomContainer>()
      .Field("renderOptionId", &ResourceGeneratingItem::renderOptionId)
      .Field("content", &ResourceGeneratingItem::content)
      .Field("async", &ResourceGeneratingItem::async)
      .Field("requiredRenderTypes", &ResourceGeneratingItem::requiredRenderTypes)
      .Method("ForceGenerate", &ResourceGeneratingItem::ForceGenerate)
      .Method("SetLayerRecursively", &ResourceGeneratingItem::SetLayerRecursively)
      .Method("ActivateAnimator", &ResourceGeneratingItem::ActivateAnimator)
      .Method("SetAnimatorBool", &ResourceGeneratingItem::SetAnimatorBool);
}

void ResourceGeneratingItem::UpdateItem(const std::string& generatorId, const std::string& info,
                                        bool isInicializator) {
  const std::optional<SectionItem> item = TotalItemsStorage::GetItem(info, true, false);
  if (!item) return;
  const auto& options = item->renderOptions;
  const auto option = std::ranges::find(options, renderOptionId, &RenderOption::optionId);
  if (option == options.end()) return;

  // These values must be stored before the model is made, as a CustomStorageLoader in the copy
  // reads them back under the same generatorId. The text splits at the first slash:
  // "hands/gloves/red" stores "gloves/red" for "hands", and a step without a slash is skipped.
  for (const RenderStep& step : option->renderSteps) {
    if (step.renderType != RenderType::ItemInfo) continue;
    const std::size_t slash = step.renderInfo.find('/');
    if (slash == std::string::npos) continue;
    CustomItemStorage::UpdateData(generatorId, step.renderInfo.substr(0, slash),
                                  step.renderInfo.substr(slash + 1), isInicializator);
  }
  // The item's own step order decides which step wins, not the order of requiredRenderTypes.
  const auto step = std::ranges::find_if(option->renderSteps, [&](const RenderStep& candidate) {
    return std::ranges::find(requiredRenderTypes, candidate.renderType) != requiredRenderTypes.end();
  });
  if (step == option->renderSteps.end()) return;
  if (step->renderType == RenderType::Model) {
    GenerateFromModel(*option, *step, generatorId, info, isInicializator);
    return;
  }
  // The other accepted types lead to the id of another item, whose option is then rendered in this
  // slot. Without an id the slot stays as it was.
  const std::optional<std::string> standIn = step->GenerateRenderInfo();
  if (!standIn) return;
  // If "A" leads to "B", "A" is on the list while "B" is resolved, so "B" leading back to "A"
  // stops here. info needs its own comparison because it joins the list only further down.
  if (std::ranges::find(rendering_, *standIn) != rendering_.end() || *standIn == info) {
    CustomDebugger::Debugger::Warning("[ResourceGeneratingItem] \"" + info + "\" stands in for itself");
    return;
  }
  rendering_.push_back(info);
  UpdateItem(generatorId, *standIn, isInicializator);
  // The entry must come off again, or a later update that passes through the same id would be
  // taken for a loop.
  rendering_.pop_back();
}

void ResourceGeneratingItem::GenerateFromModel(const RenderOption& /*renderOption*/, const RenderStep& step,
                                               const std::string& generatorId, const std::string& info,
                                               bool isInicializator) {
  if (!content) return;
  // The old copy goes as soon as a new one is asked for, so with async the slot can be empty until
  // the load completes, and it stays empty if there is no such template.
  if (!content->Children().empty()) content->Children().front()->Destroy();
  // With async, two requests can wait together. The callback of request 1 then finds lastRequest_
  // at 2 and returns, so only the model of request 2 is placed.
  const int request = ++lastRequest_;
  const platform::Ref<ResourceGeneratingItem> self = this;
  ResourceLoader::Load<platform::Template>(
      step.renderInfo,
      [self, request, generatorId, info, isInicializator](const platform::Template* model) {
        if (!self || !model || !self->content || request != self->lastRequest_) return;
        platform::SceneObject& copy = model->Instantiate(self->content.Get());
        // A container on the copy gets the same item, so that a MaterialChangingItem there can put
        // on the item's materials.
        if (auto* container = copy.Get<CustomContainer>())
          container->UpdateItem(generatorId, info, isInicializator);
        if (auto* loader = copy.Get<CustomStorageLoader>()) loader->Initialize(generatorId);
      },
      {}, async);
}

// The slot acts as its own generator here: values are stored under the id of its own object, not
// under one handed down by a host.
void ResourceGeneratingItem::ForceGenerate(const std::string& itemId) {
  UpdateItem(std::to_string(Object().Id()), itemId, true);
}

void ResourceGeneratingItem::SetLayerRecursively(int layerNumber) {
  // This reaches only objects that carry a mesh renderer at the time of the call; a copy placed
  // later is not covered.
  for (platform::MeshRenderer* renderer : Object().GetAllBelow<platform::MeshRenderer>(true)) {
    renderer->Object().layer = layerNumber;
  }
}

void ResourceGeneratingItem::ActivateAnimator(bool state) {
  for (platform::Animator* animator : Object().GetAllBelow<platform::Animator>(true)) {
    animator->Rebind();
    animator->SetEnabled(state);
  }
}

void ResourceGeneratingItem::SetAnimatorBool(const std::string& parse) {
  // "Aim/TRUE" sets the parameter "Aim" to true. A text without a slash, or with a value other
  // than true or false, changes nothing.
  const std::size_t slash = parse.find('/');
  if (slash == std::string::npos) return;
  const std::string value = platform::ToLower(parse.substr(slash + 1));
  if (value != "true" && value != "false") return;
  for (platform::Animator* animator : Object().GetAllBelow<platform::Animator>(true)) {
    animator->SetBool(parse.substr(0, slash), value == "true");
  }
}

}  // namespace Customization
