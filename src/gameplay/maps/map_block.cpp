/*
 * Fills a map's menu tile and runs the path from its click to launching or unlocking the map.
 * GenerateUI stores the map and its progress state; SelectThis opens a pop-up whose second button
 * depends on that state and on the tile's launch type. Unlocking goes through MapsManager and
 * comes back to SelectThis, so the pop-up opens again with the button that fits the new state.
 * Button callbacks can run after the tile is gone, so they hold copies or a checked reference.
 */
#include "gameplay/maps/map_block.h"

#include <cstdlib>

#include "core/analytics/am_stratum.h"
#include "core/events/ui_extensions.h"
#include "core/ui/icons/icons_loader.h"
#include "core/ui/messages/message_manager.h"
#include "gameplay/maps/maps_hooks.h"
#include "gameplay/maps/maps_sections_filter.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/theme.h"
#include "platform/scene/types/type.h"

namespace MapsSystem {
namespace {

using UI::Messages::MessageButton;
using Utility::IconsLoader;
using Utility::IconType;

// A tile without this image is left alone. The sprite is loaded only when the mark is shown.
void ShowMark(const platform::Ref<platform::Image>& mark, bool shown, const char* sprite) {
  if (!mark) return;
  mark->Object().SetActive(shown);
  if (shown) mark->sprite = IconsLoader::GetIcon(IconType::UIElements, sprite);
}

}  // namespace

VELTO_COMPONENT(MapBlock);

void MapBlock::Describe(platform::Type<MapBlock>& type) {
  type.Base<SectionBlock>()
      .Field("time", &MapBlock::time)
      .Field("playersCount", &MapBlock::playersCount)
      .Field("blockIcon", &MapBlock::blockIcon)
      .Field("completedIcon", &MapBlock::completedIcon)
      .Field("difficultyRenderers", &MapBlock::difficultyRenderers)
      .Field("type", &MapBlock::type)
      .Method("SelectThis", static_cast<void (MapBlock::*)()>(&MapBlock::SelectThis))
      .Method("TryUnlock", &MapBlock::TryUnlock);
}

void MapBlock::GenerateUI(const std::any& info) {
  // The pointer form of any_cast gives null for another type, and the tile then keeps what it
  // showed before.
  const auto* map = std::any_cast<MapInfo>(&info);
  if (!map) return;
  mapInfo = *map;
  if (const SectionItem* item = map->BaseItem()) ShowItem(*item);
  const auto& sections = map->belongedSection();
  const auto& colors = MapsList::SectionColors();
  // Only the first section decides the colour. A map with no section, or one without a listed
  // colour, leaves the renderers as they are.
  const auto color = sections.empty() ? colors.end() : colors.find(sections.front());
  if (color != colors.end()) {
    for (const auto& renderer : difficultyRenderers) {
      if (renderer) renderer->color = color->second;
    }
  }
  if (time) time->text = MapsManager::MapBestTimeFormated(MapsManager::GetMapBestTime(map->id));
  // Kept for GeneratePopUP, which picks its button from it. A map that is opened but not completed
  // shows neither mark.
  progresState = MapsManager::GetMapProgressState(map->id);
  ShowMark(completedIcon, progresState == MapProgresState::completed, "comleted_icon");
  ShowMark(blockIcon, progresState == MapProgresState::closed, "lock_map_icon");
}

// The count is negated, so a busier map gets a lower value: 12 players give -12. A tile with no
// map gives 0.
int MapBlock::SortCoef() const { return mapInfo ? -MapsManager::GetMapCurrentPlayers(mapInfo->id) : 0; }

void MapBlock::OnUpdate() {
  // Only an open room's map has players to count; a race map's tile has none to show.
  if (!playersCount) return;
  const bool counted = type == Type::multiplayer && mapInfo;
  Utility::Extensions::UIExtensions::GenerateValueInPill(
      playersCount.Get(),
      counted ? static_cast<float>(MapsManager::GetMapCurrentPlayers(mapInfo->id)) : 0.0f);
}

void MapBlock::SelectThis() {
  if (mapInfo) SelectThis(*mapInfo);
}

void MapBlock::SelectThis(const MapInfo& target) {
  if (type == Type::raceMapSelect) platform::Slot<RaceLaunchHooks>().reset();
  GeneratePopUP(target, nullptr);
  AppQuellicStratum::am_Stratum::Event("Maps", "Select", target.id);
}

void MapBlock::GeneratePopUP(const MapInfo& targetMap, const std::vector<std::string>* optional) {
  std::vector<MessageButton> buttons;
  buttons.push_back({.name = "Back", .isCloseButton = true});
  // Joining someone's race is allowed even when the map is closed for this player; in the other
  // modes a closed map gets the unlock button.
  if (progresState != MapProgresState::closed || type == Type::raceMapJoin) {
    // The hook's price may carry a minus sign: -5 is shown as 5. At zero the button has neither
    // icon nor price.
    const int price = std::abs(platform::Slot<MapsHooks>().playEnergyPrice());
    std::string label = type == Type::raceMapSelect ? "Create Room"
                        : type == Type::raceMapJoin ? "Join Room"
                                                    : "VELTO";
    // Light, so that the price in red reads on it.
    MessageButton launch{.isCloseButton = true, .textColor = platform::ThemeColor("backdrop")};
    launch.optionalActionMessages.push_back({"SetColor", platform::ThemeColor("pad")});
    if (price > 0) {
      launch.icon = IconsLoader::GetIcon(IconType::MarketItem, "health_icon_micro");
      label += " <color=\"#E26E6E\">" + std::to_string(price) + "</Color>";
    }
    launch.name = label;
    // The callback runs on a later click, when targetMap or the tile may no longer exist, so it
    // takes copies and does not capture this. The inner callback holds its own copy, whose address
    // is good for the LauncGame call.
    const MapInfo map = targetMap;
    const Type mode = type;
    launch.messageDelegate = [map, mode] {
      platform::Slot<MapsHooks>().spendPlayEnergy([map, mode] { MapsManager::LauncGame(&map, mode); });
    };
    buttons.push_back(launch);
  } else {
    MessageButton unlock{.isCloseButton = true};
    unlock.icon = IconsLoader::GetIcon(IconType::MarketItem, "soft");
    unlock.name = "<color=\"#00FA9A\">UNLOCK NOW</Color> " + std::to_string(targetMap.OpenCost);
    // Checked at the click, so the button does nothing if the tile has been destroyed meanwhile.
    platform::Ref<MapBlock> self(this);
    unlock.messageDelegate = [self] {
      if (self) self->TryUnlock();
    };
    buttons.push_back(unlock);
  }
  // The pop-up gets three values in a fixed order: the map, its state and the room's strings.
  // Without strings an empty value fills the third place.
  platform::Args extra{targetMap, progresState};
  if (optional)
    extra.emplace_back(*optional);
  else
    extra.emplace_back();
  const bool race = type == Type::raceMapSelect || type == Type::raceMapJoin;
  UI::Messages::MessageManager::GenerateMessage(
      targetMap.displayName(), "", buttons, [] {}, 0, race ? "RaceCreateRoom" : "MapInfoPopUp", extra);
}

void MapBlock::TryUnlock() {
  if (!mapInfo) return;
  platform::Ref<MapBlock> self(this);
  // A copy for both callbacks, so they return to the map that was asked for even if the tile has
  // been given another one.
  const MapInfo map = *mapInfo;
  MapsManager::TryUnlockMap(
      map,
      [self, map] {
        if (!self) return;
        // Set before SelectThis, which would otherwise open the pop-up with the unlock button
        // again.
        self->progresState = MapProgresState::opened;
        self->SelectThis(map);
        if (auto* list = self->Object().GetInParents<MapsSectionsFilter>()) list->PurchaseDone(true);
      },
      [self, map] {
        // The state is untouched on this path, so a closed map is offered for unlocking once more.
        if (self) self->SelectThis(map);
      });
}

}  // namespace MapsSystem
