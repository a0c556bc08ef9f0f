#pragma once

#include <vector>

#include "core/data/catalog/section_item_base.h"
#include "core/save/store/editable_data.h"

namespace RewardsSystem {

/// How far a progress bar has to be filled before its reward can be claimed.
struct Progress {
  static void Describe(platform::Type<Progress>& type);
  float required = 1;  ///< Above 0.
};

/// A prize that is claimed once its bar is full. Its progress is a counter of the save document, so it
/// outlives restarts and moves with the save.
class Reward : public SectionItemBase {
 public:
  static void Describe(platform::Type<Reward>& type);

  Utility::EditableData& Progress() const { return Utility::EditableData::GetFromStorage("rp_" + id); }
  bool IsReady() const { return Progress().Current() >= progressInfo.required; }

  RewardsSystem::Progress progressInfo;
};

/// The progress rewards. The server's copy may change their prizes, texts and order, not what they require.
class RewardsDataBase : public SortedScriptable {
 public:
  static void Describe(platform::Type<RewardsDataBase>& type);
  static RewardsDataBase& Storage();
  static const std::vector<Reward>& Items() { return Storage()._items; }

  Pointer CompareLocalAndRemoteData(const Pointer& remote) override;
  void Sort() override { SortItems(_items); }

  std::vector<Reward> _items;
};

}  // namespace RewardsSystem
