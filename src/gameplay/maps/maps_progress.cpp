/*
 * Works out what the local player may play: a map's state, a section's progress, the map that a
 * win would open and the map to go to next. Completion rests on one test, a best time above zero,
 * while ownership is kept as items behind the hooks. GetMapProgressState joins the two and may add
 * an item as it answers, so asking for a state can change what is stored.
 */
#include <algorithm>

#include "core/net/boards/lb_main.h"
#include "core/net/boards/lb_records.h"
#include "core/net/social/social_api_main.h"
#include "core/net/social/social_data_base.h"
#include "gameplay/maps/maps_hooks.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/maps/maps_session.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
#include "session/multiplier_main_manager.h"

namespace MapsSystem {
namespace {

MapsHooks& Hooks() { return platform::Slot<MapsHooks>(); }

void Own(const std::string& id) {
  if (!Hooks().itemExist(id)) Hooks().addItem(id);
}

}  // namespace

float MapsManager::GetMapBestTime(const std::string& id) {
  // Scores count thousandths of a second, so 17580 gives 17.58; the 0 for a missing score means
  // not completed.
  const auto score = SocialSystem::SocialApiMain::GetLocalUserScore(id);
  return score ? static_cast<float>(score->score) / 1000.0f : 0.0f;
}

// Under a minute a time reads as seconds ("17.58 s"); "04:98" would read as minutes.
std::string MapsManager::MapBestTimeFormated(float seconds) {
  if (!(seconds > 0)) return kNoTime;
  // Rounding comes before the choice of format: 59.996 becomes 6000 hundredths and reads 1:00.00,
  // not 60.00 s. 75.5 gives 7550, so 1 minute, 15 seconds and 50 hundredths.
  const int hundredths = platform::RoundToInt(static_cast<double>(seconds) * 100);
  if (hundredths < 60 * 100) return platform::FormatNumber(hundredths / 100.0, "F2") + " s";
  return platform::Format("{0}:{1:00}.{2:00}", {hundredths / 6000, hundredths / 100 % 60, hundredths % 100});
}

MapProgresState MapsManager::GetMapProgressState(const std::string& id) {
  const MapInfo* map = MapsList::GetMap(id);
  if (!map) return MapProgresState::closed;
  // The best time is tested before the item, so a finished map that lacks its item is given it
  // here.
  if (GetMapBestTime(id) > 0) {
    Own(id);
    return MapProgresState::completed;
  }
  if (Hooks().itemExist(id)) return MapProgresState::opened;
  // A map with a cost waits for the earlier maps of its sections; a cost of 0 opens it at once.
  // Own stores the result, so later calls stop at the item test above.
  if (map->OpenCost != 0 && !PreviousMapsCompleted(id)) return MapProgresState::closed;
  Own(id);
  return MapProgresState::opened;
}

bool MapsManager::PreviousMapsCompleted(const std::string& id) {
  // An empty list passes, so a map with nothing before it counts as ready.
  return std::ranges::all_of(GetSectionPreviousMaps(id),
                             [](const MapInfo* map) { return GetMapBestTime(map->id) > 0; });
}

std::vector<const MapInfo*> MapsManager::GetSectionPreviousMaps(const std::string& id) {
  std::vector<const MapInfo*> previous;
  const MapInfo* map = MapsList::GetMap(id);
  if (!map) return previous;
  for (const MapInfo& candidate : MapsList::Maps()) {
    // The direction of the section test matters: a map in section A comes before one in A and B,
    // but a map in both does not hold back one in A alone.
    if (candidate.active() && candidate.sortID < map->sortID && SectionsEquiavalent(candidate, *map))
      previous.push_back(&candidate);
  }
  return previous;
}

// A subset test rather than equality: true when b has every section of a, and so also when a has
// none.
bool MapsManager::SectionsEquiavalent(const MapInfo& a, const MapInfo& b) {
  const auto& theirs = b.belongedSection();
  return std::ranges::all_of(a.belongedSection(), [&](const std::string& section) {
    return std::ranges::find(theirs, section) != theirs.end();
  });
}

const MapInfo* MapsManager::GetPotentionalMapToOpen(const std::string& id) {
  const MapInfo* map = MapsList::GetMap(id);
  return map ? GetPotentionalMapToOpen(*map) : nullptr;
}

const MapInfo* MapsManager::GetPotentionalMapToOpen(const MapInfo& baseMap) {
  const MapInfo* candidate = nullptr;
  for (const MapInfo& map : MapsList::Maps()) {
    // Only the first closed map in list order is considered. With 1 completed, base 2 unfinished
    // and 3 closed in one section, 2 is the sole map left and 3 is returned; were 1 unfinished
    // too, the answer would be null.
    if (map.active() && GetMapProgressState(map.id) == MapProgresState::closed &&
        map.sortID > baseMap.sortID && SectionsEquiavalent(baseMap, map)) {
      candidate = &map;
      break;
    }
  }
  if (!candidate) return nullptr;
  std::vector<const MapInfo*> left = GetSectionPreviousMaps(candidate->id);
  std::erase_if(left, [](const MapInfo* map) { return GetMapBestTime(map->id) > 0; });
  return left.size() == 1 && left.front()->id == baseMap.id ? candidate : nullptr;
}

float MapsManager::GetSectionProgress(const std::string& sectionID) {
  int listed = 0;
  int completed = 0;
  for (const MapInfo& map : MapsList::Maps()) {
    const auto& sections = map.belongedSection();
    if (!map.active() || std::ranges::find(sections, sectionID) == sections.end()) continue;
    ++listed;
    if (GetMapProgressState(map.id) == MapProgresState::completed) ++completed;
  }
  return listed == 0 ? 0.0f : static_cast<float>(completed) / static_cast<float>(listed);
}

void MapsManager::TryGetMapWorldRecord(const std::string& mapId,
                                       const SocialSystem::SocialSystemDeleagte& onSuccess) {
  if (!MapsList::GetMap(mapId)) return;
  const auto answer = [mapId, onSuccess](const platform::Value& info, const std::string& textInfo) {
    const auto* page = info.As<Leaderboards::lb_GetBoardClass>();
    if (!page) {
      // Of the answers without a page, only a lost connection is passed on; after the others the
      // callback is not called.
      if (textInfo == SocialSystem::kNoConnection) SocialSystem::Answer(onSuccess, std::string(kUnreachable));
      return;
    }
    float record = 0;
    if (page->status) {
      if (const auto* board = SocialSystem::SocialDataBase::FindById(mapId))
        Leaderboards::lb_Main::UpdateUserPosInBoard(board->key, page->localUserPos);
      if (!page->users.empty()) record = static_cast<float>(page->users.front().value) / 1000.0f;
    }
    SocialSystem::Answer(onSuccess, MapBestTimeFormated(record));
  };
  SocialSystem::SocialApiMain::GetLeaderboardValues(mapId, 1, answer, false);
}

int MapsManager::GetMapCurrentPlayers(const std::string& mapId) {
  const auto& maps = MultiplierSystem::MultiplierMainManager::MapsDictionary();
  const auto found = maps.find(mapId);
  return found == maps.end() ? 0 : found->second.players;
}

void MapsManager::TryUnlockMap(const MapInfo& info, std::function<void()> onSuccess,
                               std::function<void()> onFailed) {
  Hooks().tryUnlockMap(info, std::move(onSuccess), std::move(onFailed));
}

std::optional<std::string> MapsManager::GenerateNextMap(bool onlySameSections) {
  return GenerateNextMap(LastMapName(), onlySameSections);
}

std::optional<std::string> MapsManager::GenerateNextMap(const std::string& id, bool onlySameSections) {
  const MapInfo* current = MapsList::GetMap(id);
  const std::vector<MapInfo>& maps = MapsList::Maps();
  if (!current || maps.empty()) return std::nullopt;
  // The first match is the nearest next map as long as the list is sorted by sortID. Past the last
  // one, a same-section search gives nothing, while the open search returns to the front of the
  // list.
  for (const MapInfo& map : maps) {
    if (onlySameSections && !SectionsEquiavalent(*current, map)) continue;
    if (map.active() && map.sortID > current->sortID) return map.id;
  }
  if (onlySameSections) return std::nullopt;
  return maps.front().id;
}

const std::string& MapsManager::LastMapName() { return platform::Slot<MapsSession>().lastMapName; }
const std::string& MapsManager::MapToLoadName() { return platform::Slot<MapsSession>().mapToLoadName; }
LaunchType MapsManager::lastMode() { return platform::Slot<MapsSession>().lastMode; }

}  // namespace MapsSystem
