#pragma once

#include <functional>
#include <string>

namespace MapsSystem {

class MapInfo;

/// What the map service asks of the inventory, experience and the market. Until the economy fills these in,
/// the player owns nothing, gains no experience and cannot buy a map.
struct MapsHooks {
  using Done = std::function<void()>;

  std::function<bool(const std::string& itemId)> itemExist = [](const std::string&) { return false; };
  std::function<void(const std::string& itemId)> addItem = [](const std::string&) {};
  /// The experience total plus `value`; saved as the player's when `save` is set.
  std::function<float(float value, bool save)> increaseExperience = [](float value, bool) { return value; };
  /// Pays the map's price in soft currency and runs its action. Short of money, the market offers a pack,
  /// and `onFailed` runs once that is bought.
  std::function<void(const MapInfo& map, Done onSuccess, Done onFailed)> tryUnlockMap =
      [](const MapInfo&, const Done&, const Done&) {};
  /// The energy that a launch costs; 0 when it costs none.
  std::function<int()> playEnergyPrice = [] { return 0; };
  /// Takes that energy, and then launches. Short of energy, the market offers a refill instead.
  std::function<void(Done launch)> spendPlayEnergy = [](const Done& launch) { launch(); };
};

/// What a launch asks of race rooms. Until races fill these in, a race launch plays the map in a race room
/// of its own, and no open race room is ever found at random.
struct RaceLaunchHooks {
  std::function<void()> reset = [] {};  ///< Forgets the room chosen and the name typed.
  /// Checks the chosen room's password, or picks the room; `onSuccess` loads the map.
  std::function<void(const std::string& mapId, std::function<void()> onSuccess)> tryLaunch =
      [](const std::string&, const std::function<void()>& onSuccess) { onSuccess(); };
  std::function<void(std::function<void(const std::string& mapId)> onRoomFound)> tryLaunchRandom =
      [](const std::function<void(const std::string&)>&) {};
  /// What is typed in a race map's pop-up, for the launch to use.
  std::function<void(const std::string& name)> enterRoomName = [](const std::string&) {};
  std::function<void(const std::string& password)> enterRoomPassword = [](const std::string&) {};
};

}  // namespace MapsSystem
