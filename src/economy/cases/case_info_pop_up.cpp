/*
 * Fills the pop-up with one copy of the block template for each drop that has a catalogue item, in
 * the order of the list it was given.
 */
#include "economy/cases/case_info_pop_up.h"

#include "economy/cases/roulette_storage.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {

VELTO_COMPONENT(CaseInfoPopUp);

void CaseInfoPopUp::Describe(platform::Type<CaseInfoPopUp>& type) {
  type.Base<InfoPopUP>()
      .Field("blockTemplate", &CaseInfoPopUp::blockTemplate)
      .Field("content", &CaseInfoPopUp::content);
}

void CaseInfoPopUp::UpdateFunctionality(const platform::Args& infos) {
  using Marketplace::Roulette::DropContainer;
  const auto* drops = platform::ArgAt<std::vector<DropContainer>>(infos, 0);
  if (!drops || !content || !blockTemplate) return;
  bool currencyShown = false;
  for (const DropContainer& drop : *drops) {
    const SectionItem* item = drop.BaseItem();
    if (!item) continue;
    if (item->typeInfo == SectionItemType::currency) {
      // The first currency drop stands for all of them: for coins, a hat and more coins, two
      // blocks are made.
      if (currencyShown) continue;
      currencyShown = true;
    }
    platform::SceneObject& made = blockTemplate.Instantiate(content.Get());
    if (auto* block = made.Get<SectionBlock>()) block->GenerateUI(std::any(*item));
    // Switched on after it has been filled, so the block does not depend on the template being
    // active.
    made.SetActive(true);
  }
}

}  // namespace UI::Messages
