#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/catalog/base_item.h"

namespace SocialSystem {

/// The definition of one board. Callers name it by its `id`, which for a map's board is the map's id; its
/// `displayName` is the board's title.
struct LeaderboardInfo : BaseItem {
  static void Describe(platform::Type<LeaderboardInfo>& type);
  std::string FormateRecord(std::int64_t record) const;

  std::string key;           ///< Its name on the backend.
  bool timeFormate = false;  ///< Values are milliseconds and are shown as seconds.
  int direction = 0;         ///< 0: lower is better; 1: higher is better.
};

/// The asset that lists the boards. The server reads the same file.
struct SocialDataBase {
  static void Describe(platform::Type<SocialDataBase>& type);

  static const std::vector<LeaderboardInfo>& Items();  ///< By `sortID`.
  // The first such definition, or null.
  static const LeaderboardInfo* FindById(std::string_view id);
  static const LeaderboardInfo* FindByKey(std::string_view key);

  std::vector<LeaderboardInfo> items;
};

}  // namespace SocialSystem
