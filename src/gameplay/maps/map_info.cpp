/*
 * Describes the catalogue's types for loading and answers queries on the one stored `MapsList`.
 * Every query goes through `Storage`, which throws when the resource is absent, so callers get a
 * reference and need no null check.
 */
#include "gameplay/maps/map_info.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace MapsSystem {

VELTO_CATALOGUE(MapsList);

void MapInfo::Describe(platform::Type<MapInfo>& type) {
  type.Base<SectionItemBase>()
      .Field("FinishReward", &MapInfo::FinishReward)
      .Field("OpenCost", &MapInfo::OpenCost);
}

void MapsList::SectioColorInfo::Describe(platform::Type<SectioColorInfo>& type) {
  type.Field("id", &SectioColorInfo::id).Field("color", &SectioColorInfo::color);
}

void MapsList::Describe(platform::Type<MapsList>& type) {
  type.Field("maps", &MapsList::maps).Field("sectioColors", &MapsList::sectioColors);
}

MapsList& MapsList::Storage() {
  MapsList* stored = SortedScriptable::GetStorage<MapsList>("MapsList");
  if (!stored) throw platform::ReadError("there is no resource \"MapsList\"");
  return *stored;
}

const std::map<std::string, platform::Color>& MapsList::SectionColors() {
  MapsList& list = Storage();
  // The map is filled again on each call, but `try_emplace` leaves an id that is already there, so
  // the first colour listed wins.
  for (const SectioColorInfo& entry : list.sectioColors)
    list._sectionColors.try_emplace(entry.id, entry.color);
  return list._sectionColors;
}

const MapInfo* MapsList::GetMap(std::string_view id) {
  // The result points into the stored list, so it is not the caller's to delete; an unknown id
  // gives null.
  const std::vector<MapInfo>& maps = Maps();
  const auto found = std::ranges::find(maps, id, &MapInfo::id);
  return found == maps.end() ? nullptr : &*found;
}

int MapsList::GenerateDefaultCost(const std::vector<std::string>& sections, bool firstFinsh) {
  struct Cost {
    const char* section;
    int first;
    int repeat;
  };
  // The order of this table decides, not that of `sections`: {"hard", "easy"} gives 80 for a first
  // finish and 5 for a repeat.
  constexpr Cost kCosts[] = {{"beginner", 50, 1}, {"easy", 80, 5}, {"medium", 100, 10}, {"hard", 150, 20}};
  for (const Cost& cost : kCosts) {
    if (std::ranges::find(sections, cost.section) != sections.end())
      return firstFinsh ? cost.first : cost.repeat;
  }
  platform::LogError("wrong_section" + platform::Join(sections, ", "));
  return 0;
}

}  // namespace MapsSystem
