/*
 * Registers the case drops and their catalogue with the type system and gives access to that
 * catalogue; Items goes through Storage and returns a reference to its list, not a copy.
 */
#include "economy/cases/roulette_storage.h"

#include "platform/scene/types/type.h"

namespace Marketplace::Roulette {

VELTO_CATALOGUE(RouletteStorage);

void DropContainer::Describe(platform::Type<DropContainer>& type) {
  type.Base<SectionItemBase>()
      .Field("isDefault", &DropContainer::isDefault)
      .Field("probability", &DropContainer::probability);
}

void RouletteStorage::Describe(platform::Type<RouletteStorage>& type) {
  type.Field("dropItems", &RouletteStorage::dropItems);
}

RouletteStorage& RouletteStorage::Storage() { return RequireStorage<RouletteStorage>(true); }

}  // namespace Marketplace::Roulette
