#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/social/social_delegate.h"
#include "gameplay/maps/map_info.h"

namespace MapsSystem {

/// How a map is played: alone, in an open room, or in a race room chosen, joined or drawn at random.
enum class LaunchType { singleplayer, multiplayer, raceMapSelect, raceMapJoin, raceRandomRoomJoin };

/// The map service: progress derived from the best times and the inventory, the catalogue's queries, the
/// launch and load of a map, and the scoring of a finish. It keeps no progress of its own.
class MapsManager {
 public:
  /// The result of a finish.
  struct MapFinishInfo {
    bool cheatDetected = false;
    bool firstFinish = false;
    std::string bestTime;
    std::vector<RewardInfo> rewards;  ///< Already granted.
  };

  // The catalogue and progress.
  static float GetMapBestTime(const std::string& id);
  /// A run's time as every screen shows it; no time at all (0) is `kNoTime`.
  static std::string MapBestTimeFormated(float seconds);
  static constexpr const char* kNoTime = "-.-";
  static constexpr const char* kFetching = "...";         ///< A time while the backend is asked for it.
  static constexpr const char* kUnreachable = "Offline";  ///< A time that the backend could not be asked for.
  static bool MapComleted(const std::string& id) { return GetMapBestTime(id) > 0; }
  static int GetMapMinTime(const std::string& /*id*/) { return 0; }
  /// Grants a map that has become reachable, and a completed one that is not owned.
  static MapProgresState GetMapProgressState(const std::string& id);
  static bool PreviousMapsCompleted(const std::string& id);
  static std::vector<const MapInfo*> GetSectionPreviousMaps(const std::string& id);
  static bool SectionsEquiavalent(const MapInfo& a, const MapInfo& b);
  /// The closed map that completing this one would open.
  static const MapInfo* GetPotentionalMapToOpen(const std::string& id);
  static const MapInfo* GetPotentionalMapToOpen(const MapInfo& baseMap);
  /// 0 for a section without active maps.
  static float GetSectionProgress(const std::string& sectionID);
  /// Calls back with the best time of the map's board as text, or `kUnreachable` when the backend cannot be
  /// asked; not at all when the map or the board is unknown.
  static void TryGetMapWorldRecord(const std::string& mapId,
                                   const SocialSystem::SocialSystemDeleagte& onSuccess);
  static int GetMapCurrentPlayers(const std::string& mapId);
  static void TryUnlockMap(const MapInfo& info, std::function<void()> onSuccess,
                           std::function<void()> onFailed);
  static std::optional<std::string> GenerateNextMap(bool onlySameSections);
  /// None after an unknown map, and after the last one when only its sections count.
  static std::optional<std::string> GenerateNextMap(const std::string& id, bool onlySameSections);

  // Launching and loading.
  static void LauncGame(const MapInfo* info, LaunchType mode);
  static void LaunchGame(const std::string& mapId, LaunchType mode);
  static void StartLoadingMap(const std::string& id);
  static void TryLoadMap() { TryLoadMap(MapToLoadName()); }
  /// Loads "Main" and adds the map. Anything but a map of the catalogue leads back to the menu.
  static void TryLoadMap(const std::string& id);
  static void LoadNext();

  // Scoring.
  static MapFinishInfo CalculateMapFinish(const std::string& id, float time);
  static std::vector<RewardInfo> CalculateMapRewards(const std::string& id, float time, bool firstFinish,
                                                     bool updateRank);

  static const std::string& LastMapName();
  static const std::string& MapToLoadName();
  static LaunchType lastMode();
};

}  // namespace MapsSystem
