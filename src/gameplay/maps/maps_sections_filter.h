#pragma once

#include "core/ui/lists/section_filter_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "session/room_type.h"

namespace MapsSystem {

/// A tab of the map list, with the share of its maps that are completed.
class MapFilter : public SectionFilterBlock {
 public:
  static void Describe(platform::Type<MapFilter>& type);
  /// `info` holds a float from 0 to 1.
  void UpdateFilterInfo(const std::any& info) override;

  platform::Ref<platform::Text> progressFiled;
  platform::Ref<platform::Image> progressBar;  ///< Filled to the share.
};

/// The menu's map list: the active maps of each section, sorted by players online when the lobby's room
/// list changes, and built again once a map has been bought.
class MapsSectionsFilter : public SectionFilterManager, public MultiplierSystem::ILobyListener {
 public:
  static void Describe(platform::Type<MapsSectionsFilter>& type);

  void StartScreen() override;
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
  void UpdateProgress();
  /// Whether an item of the catalogue that was bought, or failed to be, was a map.
  void PurchaseDone(bool wasMap);

  void OnReceivedRoomListUpdate() override;
  bool CheckNull() override { return false; }

  platform::Ref<platform::Text> totalPlayersAmmount;

 private:
  bool registered_ = false;
};

}  // namespace MapsSystem
