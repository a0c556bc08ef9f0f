/*
 * Fills the preview models of the inspection pop-ups. UpdateFunctionality reads the arguments and
 * starts a routine that dresses the models at the end of the frame, while OnUpdate hands a rotater
 * its model once one exists. The single-item pop-up looks on its own stage first and falls back to
 * the shared instance. KitInspector gathers the active items of its group, passes them through the
 * multi-item path, and lets EquipKit and ShowKit pick from that same list by index.
 */
#include "economy/wardrobe/customization_inspector.h"

#include <algorithm>

#include "core/data/catalog/total_items_storage.h"
#include "core/ui/widgets/preview_stage.h"
#include "economy/inventory/customization_main.h"
#include "platform/base/names.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Customization {
namespace {

// The previews stand on the pop-up's stage, outside the pop-up, when it has one.
template <class T>
std::vector<T*> OnStageOf(const platform::SceneObject& popUp) {
  const auto* stage = popUp.GetBelow<PreviewStage>(true);
  return stage && stage->Stage() ? stage->Stage()->GetAllBelow<T>(true) : std::vector<T*>{};
}

// The preview's holder keeps the size it was given, however the pop-up's root is scaled.
void AimAt(Utility::ItemRotater& rotater, platform::SceneObject& model, const platform::SceneObject& popUp) {
  rotater.target = &model;
  const platform::Vec3 scale = popUp.LocalScale();
  // The holder gets the inverse of the pop-up's scale on each axis: a pop-up scaled to 0.5 gives a
  // holder scale of 2. A zero on one axis skips the step, because dividing by it would give an
  // infinite scale.
  if (model.Parent() && scale.x != 0 && scale.y != 0 && scale.z != 0)
    model.Parent()->SetLocalScale(1.0f / scale);
}

// Previews are filled at the end of the frame in which their items arrive.
platform::Routine AtEndOfFrame(std::function<void()> fill) {
  co_await platform::EndOfFrame();
  fill();
}

}  // namespace

VELTO_COMPONENT(CustomizationIspectorModel);
VELTO_COMPONENT(CustomizationInspector);
VELTO_COMPONENT(CustomizationInspectorMulti);
VELTO_COMPONENT(KitInspector);

void CustomizationIspectorModel::Describe(platform::Type<CustomizationIspectorModel>& type) {
  type.Base<SelectedItemsController>().Field("ownOutfit", &CustomizationIspectorModel::ownOutfit);
}

CustomizationIspectorModel* CustomizationIspectorModel::Instance() {
  return platform::Singleton<CustomizationIspectorModel>();
}

void CustomizationIspectorModel::UpdateUI(SectionItemType type, const std::string& id) {
  GenerateFor(ownOutfit);
  const std::string group(platform::EnumName(type));
  // The sync group built below holds a single pair of group and id, so each item is first moved to
  // that group, named after the enum value. An item left in its former group would find no entry
  // there.
  for (CustomizableItem* item : myItems) {
    if (item) item->groupId = group;
  }
  GenerateFromSyncGroup(SyncGroup({{group, id}}));
}

void PositioningCase::Describe(platform::Type<PositioningCase>& type) {
  type.Field("ammount", &PositioningCase::ammount)
      .Field("distance", &PositioningCase::distance)
      .Field("scale", &PositioningCase::scale)
      .Field("defaultPosition", &PositioningCase::defaultPosition);
}

void PositioningCase::GeneratePositioning(platform::SceneObject& target, int index, int count) const {
  target.SetLocalScale(platform::Vec3(scale));
  // Counting in double keeps the half steps of even counts. With distance 2, three items get
  // offsets -1, 0 and 1 and stand at x = -2, 0 and 2; four items stand at -3, -1, 1 and 3. The x
  // of defaultPosition is not used.
  const double offset = static_cast<double>(index) - (static_cast<double>(count) - 1) / 2;
  target.SetLocalPosition({static_cast<float>(distance * offset), defaultPosition.y, defaultPosition.z});
}

void CustomizationInspector::Describe(platform::Type<CustomizationInspector>& type) {
  type.Base<UI::Messages::InfoPopUP>().Field("itemRotater", &CustomizationInspector::itemRotater);
}

void CustomizationInspector::UpdateFunctionality(const platform::Args& infos) {
  const SectionItem* given = platform::ArgAt<SectionItem>(infos, 0);
  if (!given) return;
  // The item is copied into the lambda, because the pointer leads into the arguments and the
  // routine goes on after this call has returned.
  StartRoutine(AtEndOfFrame([this, item = *given] {
    if (item.renderOptions.empty()) return;
    if (CustomizationIspectorModel* model = Model()) model->UpdateUI(item.typeInfo, item.id);
  }));
}

void CustomizationInspector::OnUpdate() {
  InfoPopUP::OnUpdate();
  // The search for a model runs only while the rotater has no target, so it is repeated each
  // update until a model turns up and then stops.
  if (!itemRotater || itemRotater->target) return;
  if (CustomizationIspectorModel* model = Model()) AimAt(*itemRotater, model->Object(), Object());
}

CustomizationIspectorModel* CustomizationInspector::Model() const {
  const std::vector<CustomizationIspectorModel*> own = OnStageOf<CustomizationIspectorModel>(Object());
  return own.empty() ? CustomizationIspectorModel::Instance() : own.front();
}

void CustomizationInspectorMulti::Describe(platform::Type<CustomizationInspectorMulti>& type) {
  type.Base<UI::Messages::InfoPopUP>()
      .Field("itemRotaters", &CustomizationInspectorMulti::itemRotaters)
      .Field("inspectors", &CustomizationInspectorMulti::inspectors)
      .Field("positioningCases", &CustomizationInspectorMulti::positioningCases)
      .Field("groupProductInfo", &CustomizationInspectorMulti::groupProductInfo)
      .Field("onItemsShown", &CustomizationInspectorMulti::onItemsShown);
}

void CustomizationInspectorMulti::UpdateFunctionality(const platform::Args& infos) {
  const auto* items = platform::ArgAt<std::vector<SectionItem>>(infos, 0);
  if (groupProductInfo) {
    const auto* product = platform::ArgAt<Marketplace::MarketItem>(infos, 1);
    // Without a product the tile is hidden and keeps its former content, since GenerateUI needs a
    // product to read.
    groupProductInfo->Object().SetActive(infos.size() > 1 && product);
    if (product) groupProductInfo->GenerateUI(*product);
  }
  ShowItems(items ? *items : std::vector<SectionItem>{});
}

void CustomizationInspectorMulti::ShowItems(std::vector<SectionItem> items) {
  StartRoutine(AtEndOfFrame([this, items = std::move(items)] {
    // Models assigned beforehand take precedence. The stage is searched only while the list is
    // empty, and what is found stays for later calls and for OnUpdate, which pairs rotaters and
    // models by index.
    if (inspectors.empty()) {
      for (CustomizationIspectorModel* model : OnStageOf<CustomizationIspectorModel>(Object()))
        inspectors.emplace_back(model);
    }
    const int count = static_cast<int>(items.size());
    // A layout is used only when its ammount equals the count exactly. For a count without one,
    // the models keep their present scale and position.
    const auto layout = std::ranges::find(positioningCases, count, &PositioningCase::ammount);
    for (std::size_t i = 0; i < inspectors.size(); ++i) {
      CustomizationIspectorModel* model = inspectors[i];
      // With two items and three models, indices 0 and 1 are shown and 2 is hidden along with its
      // rotater. This test also guards items[i] further down, as the loop runs over the models and
      // not over the items.
      const bool shown = static_cast<int>(i) < count;
      if (model) model->Object().SetActive(shown);
      if (i < itemRotaters.size() && itemRotaters[i]) itemRotaters[i]->Object().SetActive(shown);
      if (!shown || !model) continue;
      if (layout != positioningCases.end())
        layout->GeneratePositioning(model->Object(), static_cast<int>(i), count);
      if (!items[i].renderOptions.empty()) model->UpdateUI(items[i].typeInfo, items[i].id);
    }
    onItemsShown.Invoke();
  }));
}

void CustomizationInspectorMulti::OnUpdate() {
  InfoPopUP::OnUpdate();
  for (std::size_t i = 0; i < itemRotaters.size() && i < inspectors.size(); ++i) {
    if (itemRotaters[i] && !itemRotaters[i]->target && inspectors[i]) {
      AimAt(*itemRotaters[i], inspectors[i]->Object(), Object());
    }
  }
}

void KitInspector::Describe(platform::Type<KitInspector>& type) {
  type.Base<CustomizationInspectorMulti>()
      .Field("kitName", &KitInspector::kitName)
      .Field("kitSlots", &KitInspector::kitSlots)
      .Method("EquipKit", &KitInspector::EquipKit)
      .Method("ShowKit", &KitInspector::ShowKit);
}

void KitInspector::UpdateFunctionality(const platform::Args& infos) {
  const SectionItem* group = platform::ArgAt<SectionItem>(infos, 0);
  // Clearing comes first, so a call without a group leaves no kits behind and EquipKit and ShowKit
  // then ignore whatever index they get.
  kits.clear();
  if (group) {
    for (const SectionItem& item : TotalItemsStorage::ActiveItems()) {
      if (std::ranges::find(item.belongedSection, group->id) != item.belongedSection.end())
        kits.push_back(item);
    }
  }
  // Only one argument is passed on, so the base class switches the product tile off if there is
  // one.
  CustomizationInspectorMulti::UpdateFunctionality({kits});
}

void KitInspector::EquipKit(int index) {
  if (index < 0 || index >= static_cast<int>(kits.size())) return;
  CustomizationMain::EquipKit(kits[static_cast<std::size_t>(index)], true);
}

void KitInspector::ShowKit(int index) {
  if (index < 0 || index >= static_cast<int>(kits.size())) return;
  if (kitName) kitName->text = kits[static_cast<std::size_t>(index)].displayName;
  for (std::size_t i = 0; i < kitSlots.size(); ++i) {
    if (kitSlots[i]) kitSlots[i]->SetActive(static_cast<int>(i) == index);
  }
}

}  // namespace Customization
