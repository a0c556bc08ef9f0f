/*
 * Supplies the section tabs of the map list with their maps and their completed share. StartScreen
 * signs up for lobby news, lets the base class start and then pushes the shares into the tabs, and
 * buying a map runs it again. A room list update sorts the sections anew and refreshes the player
 * total.
 */
#include "gameplay/maps/maps_sections_filter.h"

#include <algorithm>

#include "core/events/ui_extensions.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MapsSystem {

VELTO_COMPONENT(MapFilter);
VELTO_COMPONENT(MapsSectionsFilter);

void MapFilter::Describe(platform::Type<MapFilter>& type) {
  type.Base<SectionFilterBlock>()
      .Field("progressFiled", &MapFilter::progressFiled)
      .Field("progressBar", &MapFilter::progressBar);
}

void MapFilter::UpdateFilterInfo(const std::any& info) {
  // The pointer form of any_cast gives null instead of throwing, and it matches the exact type: a
  // double would be ignored.
  const auto* share = std::any_cast<float>(&info);
  if (!share) return;
  if (progressBar) progressBar->fill = std::clamp(*share, 0.0f, 1.0f);
  if (progressFiled)
    progressFiled->text = "Overall Progress " + std::to_string(platform::RoundToInt(*share * 100.0)) + "%";
}

void MapsSectionsFilter::Describe(platform::Type<MapsSectionsFilter>& type) {
  type.Base<SectionFilterManager>()
      .Field("totalPlayersAmmount", &MapsSectionsFilter::totalPlayersAmmount)
      .Method("UpdateProgress", &MapsSectionsFilter::UpdateProgress);
}

void MapsSectionsFilter::StartScreen() {
  // StartScreen runs again after a purchase, and the flag keeps the listener from being registered
  // twice.
  if (!registered_) {
    MultiplierSystem::MultiplierMainManager::RegisterLobyListener(*this);
    registered_ = true;
  }
  SectionFilterManager::StartScreen();
  UpdateProgress();
}

std::vector<std::any> MapsSectionsFilter::GetSectionItems(const std::string& sectionID) {
  std::vector<std::any> items;
  for (const MapInfo& map : MapsList::Maps()) {
    const auto& sections = map.belongedSection();
    // A map in several sections is listed under each. The item holds a copy of the MapInfo, not a
    // pointer.
    if (map.active() && std::ranges::find(sections, sectionID) != sections.end()) items.emplace_back(map);
  }
  return items;
}

void MapsSectionsFilter::UpdateProgress() {
  for (const auto& tab : sectionsFilters) {
    if (tab) tab->UpdateFilterInfo(MapsManager::GetSectionProgress(tab->sectionID));
  }
}

void MapsSectionsFilter::PurchaseDone(bool wasMap) {
  if (wasMap) StartScreen();
}

void MapsSectionsFilter::OnReceivedRoomListUpdate() {
  TrySortSections();
  if (totalPlayersAmmount)
    Utility::Extensions::UIExtensions::GenerateValue(
        totalPlayersAmmount.Get(),
        static_cast<float>(MultiplierSystem::MultiplierMainManager::FilteredPlayersCount()));
}

}  // namespace MapsSystem
