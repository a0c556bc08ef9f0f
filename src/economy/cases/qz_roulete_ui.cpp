/*
 * Finishes a spin: SetDrop() exchanges the case for its drop through TakeItem(), shows the reward
 * and then destroys the panel. The exchange has to come first, because the owned count read after
 * it decides whether another spin is offered.
 */
#include "economy/cases/qz_roulete_ui.h"

#include "core/data/catalog/total_items_storage.h"
#include "core/log/debugger.h"
#include "core/ui/messages/message_manager.h"
#include "economy/inventory/customization_main.h"
#include "economy/main_kwip_manager.h"
#include "economy/market/qz_marketplace_ui.h"
#include "platform/scene/types/type.h"

namespace Marketplace::Roulette {

VELTO_COMPONENT(QZRouleteUI);

void QZRouleteUI::Describe(platform::Type<QZRouleteUI>& type) {
  type.Base<RouletteSpinner>().Field("caseName", &QZRouleteUI::caseName);
}

void QZRouleteUI::Initialize(const std::string& BlockId, std::function<void()> RepeatSpin,
                             std::function<void(const DropContainer&)> OnItemCalculated) {
  RouletteSpinner::Initialize(BlockId, std::move(RepeatSpin), std::move(OnItemCalculated));
  if (!caseName) return;
  const auto item = Customization::TotalItemsStorage::GetItem(BlockId, false, false);
  // A case missing from the catalogue is shown by its id.
  caseName->text = item ? item->displayName : BlockId;
}

void QZRouleteUI::OnEnable() { UI::Messages::MessageManager::SetPopUpIsOpened(true); }

// The case and its drop change hands in one frame, and so in one write of the save: a game closed at any
// moment of the spin keeps either the case or what it gave.
void QZRouleteUI::TakeItem(const DropContainer& item) {
  using Customization::CustomizationMain;
  if (CustomizationMain::ItemCount(blockId) <= 0) {
    CustomDebugger::Debugger::Error("<QZRouleteUI> [TakeItem] the case " + blockId + " is no longer owned");
    return;
  }
  // Both changes carry the same save priority, which keeps them together in one write.
  CustomizationMain::AddItem(blockId, -1, std::nullopt, Utility::SavePriority::NotImportant);
  MainKwipManager::ParseAction(item, Utility::SavePriority::NotImportant, false);
  // The base is called last, when the inventory already holds the result.
  RouletteSpinner::TakeItem(item);
}

void QZRouleteUI::SetDrop(const DropContainer& drop) {
  TakeItem(drop);
  std::vector<UI::Messages::MessageButton> buttons;
  // The opened case is already deducted: of two owned, one is left and the button appears; of one,
  // none is left and it does not.
  if (Customization::CustomizationMain::ItemCount(blockId) > 0) {
    UI::Messages::MessageButton more;
    more.name = "One More";
    more.isCloseButton = true;
    more.messageDelegate = repeatSpinAction;
    buttons.push_back(std::move(more));
  }
  // A drop without a catalogue item is still announced by its own name, with an empty item in its
  // place.
  const SectionItem* item = drop.BaseItem();
  QZMarketplaceUI::ShowRewardPopUp(item ? *item : SectionItem{}, "Reward:", drop.displayName(), buttons);
  // CaseOpening::OpenPanel() passes over a panel that is doomed, so "One More" gets a new panel
  // instead of this one, whose blockId is still set.
  Object().Destroy();
}

}  // namespace Marketplace::Roulette
