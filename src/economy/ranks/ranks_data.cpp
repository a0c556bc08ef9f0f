/*
 * Describes the rank list's fields to the type system and hands out the catalogue from which
 * RankSystemMain reads its borders.
 */
#include "economy/ranks/ranks_data.h"

#include "platform/scene/types/type.h"

namespace RankAndExperience {

VELTO_CATALOGUE(RanksData);

void Rank::Describe(platform::Type<Rank>& type) { type.Base<BaseItem>().Field("border", &Rank::border); }

void RanksData::Describe(platform::Type<RanksData>& type) { type.Field("ranks", &RanksData::ranks); }

RanksData& RanksData::Storage() { return RequireStorage<RanksData>(); }

}  // namespace RankAndExperience
