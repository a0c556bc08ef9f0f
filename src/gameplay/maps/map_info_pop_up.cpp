/*
 * Fills the pop-up of one map from the arguments it is opened with, and passes typed room fields
 * on to the race launch hooks. `UpdateFunctionality` keeps a copy of the map, which
 * `TryShowLeaderboard` uses later. The world record arrives through a callback, so the score text
 * is written twice.
 */
#include "gameplay/maps/map_info_pop_up.h"

#include "core/net/social/social_api_main.h"
#include "core/ui/icons/icons_loader.h"
#include "gameplay/maps/maps_hooks.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {
namespace {

using MapsSystem::MapProgresState;
using MapsSystem::MapsManager;

}  // namespace

VELTO_COMPONENT(MapInfoPopUP);
VELTO_COMPONENT(MapRewardBlock);

void MapInfoPopUP::Describe(platform::Type<MapInfoPopUP>& type) {
  type.Base<InfoPopUP>()
      .Field("mapIcon", &MapInfoPopUP::mapIcon)
      .Field("comletedIcon", &MapInfoPopUP::comletedIcon)
      .Field("lockedIcon", &MapInfoPopUP::lockedIcon)
      .Field("lockedRenderers", &MapInfoPopUP::lockedRenderers)
      .Field("bestScoreField", &MapInfoPopUP::bestScoreField)
      .Field("ifLocked", &MapInfoPopUP::ifLocked)
      .Field("rewardsDisplay", &MapInfoPopUP::rewardsDisplay)
      .Method("TryShowLeaderboard", &MapInfoPopUP::TryShowLeaderboard)
      .Method("UpdateRoomName", &MapInfoPopUP::UpdateRoomName)
      .Method("UpdateRoomPassword", &MapInfoPopUP::UpdateRoomPassword);
}

void MapInfoPopUP::UpdateRoomName(const std::string& value) {
  platform::Slot<MapsSystem::RaceLaunchHooks>().enterRoomName(value);
}

void MapInfoPopUP::UpdateRoomPassword(const std::string& value) {
  platform::Slot<MapsSystem::RaceLaunchHooks>().enterRoomPassword(value);
}

void MapInfoPopUP::TryShowLeaderboard() {
  // Until a valid map has been shown there is no board to open, and the call does nothing.
  if (localInfo) SocialSystem::SocialApiMain::ShowLeaderboard(localInfo->id);
}

void MapInfoPopUP::UpdateFunctionality(const platform::Args& infos) {
  const auto* map = platform::ArgAt<MapsSystem::MapInfo>(infos, 0);
  const auto* state = platform::ArgAt<MapProgresState>(infos, 1);
  // Without both a map and its progress nothing is touched, and `localInfo` keeps its former
  // value.
  if (!map || !state) return;
  localInfo = *map;
  // Only the presence of the third argument matters here; its strings are not read.
  const bool listedRoom = platform::ArgAt<std::vector<std::string>>(infos, 2) != nullptr;
  // Hidden first, since only the completed case below turns it on again.
  if (comletedIcon) comletedIcon->Object().SetActive(false);
  if (mapIcon) mapIcon->UpdateIcon(map->iconGenerateType(), map->iconType(), map->iconName());
  if (bestScoreField) {
    // Shown at once with "..." as the record, so the personal best does not wait for the backend.
    bestScoreField->text =
        "Personal Best: " + MapsManager::MapBestTimeFormated(MapsManager::GetMapBestTime(map->id)) +
        "\nWorld Record: " + MapsManager::kFetching;
    // The callback may outlive both the pop-up and the caller's arguments, so it takes a Ref to
    // the field and a copy of the id, not `map`.
    platform::Ref<platform::Text> field = bestScoreField;
    const std::string id = map->id;
    MapsManager::TryGetMapWorldRecord(id, [field, id](const platform::Value& info, const std::string&) {
      const auto* record = info.As<std::string>();
      // An answer that is not text leaves the "..." in place.
      if (!field || !record) return;
      field->text = "Personal Best: " + MapsManager::MapBestTimeFormated(MapsManager::GetMapBestTime(id)) +
                    "\nWorld Record: " + *record;
    });
  }
  // For a listed room the lock objects and `ifLocked` are left as they are, whatever the map's
  // progress.
  if (!listedRoom) {
    for (const auto& locked : lockedRenderers) {
      if (locked) locked->SetActive(*state == MapProgresState::closed);
    }
    ifLocked.Invoke(*state == MapProgresState::closed);
    if (*state == MapProgresState::completed && comletedIcon) {
      comletedIcon->Object().SetActive(true);
      comletedIcon->sprite = Utility::IconsLoader::GetIcon(Utility::IconType::UIElements, "comleted_icon");
    }
  }
  // A preview: the last `false` keeps the experience from being saved. A map not yet completed
  // lists its first-finish rewards, a completed one those of a repeat.
  if (rewardsDisplay)
    rewardsDisplay->UpdateDisplay(
        MapsManager::CalculateMapRewards(map->id, 0, *state != MapProgresState::completed, false));
}

}  // namespace UI::Messages
