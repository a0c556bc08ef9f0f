#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/catalog/reward_container.h"
#include "core/data/catalog/section_item_base.h"
#include "platform/base/color.h"

namespace MapsSystem {

enum class MapProgresState { closed, opened, completed };

/// A map of the catalogue. Its id is at once its scene, its board and the inventory item that opens it.
class MapInfo : public SectionItemBase {
 public:
  static void Describe(platform::Type<MapInfo>& type);

  std::vector<RewardInfo> FinishReward;
  int OpenCost = 0;  ///< In soft currency; 0 means it never needs unlocking.
};

/// The map catalogue, in the order of `sortID`.
class MapsList : public SortedScriptable {
 public:
  struct SectioColorInfo {
    static void Describe(platform::Type<SectioColorInfo>& type);
    std::string id;
    platform::Color color;
  };

  static void Describe(platform::Type<MapsList>& type);

  static MapsList& Storage();
  static const std::vector<MapInfo>& Maps() { return Storage().maps; }
  /// The first colour listed for each section.
  static const std::map<std::string, platform::Color>& SectionColors();
  static const MapInfo* GetMap(std::string_view id);
  /// The default reward of a finish by the map's difficulty: an aid for writing the catalogue.
  static int GenerateDefaultCost(const std::vector<std::string>& sections, bool firstFinsh);

  void Sort() override { SortItems(maps); }

  std::vector<MapInfo> maps;
  std::vector<SectioColorInfo> sectioColors;

 private:
  std::map<std::string, platform::Color> _sectionColors;
};

}  // namespace MapsSystem
