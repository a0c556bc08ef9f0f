#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"

namespace MultiplierSystem {

/// The properties that every room carries, and how each is read. A value of another type than its key
/// should have reads as absent.
struct RoomProperty {
  /// The keys in the order in which the lobby lists them.
  static const std::vector<std::string>& ListedKeys();
  /// False when a known key holds a value of another type.
  static bool AllWellTyped(const platform::Json& properties);
  /// Empty when absent.
  static std::string Text(const platform::Json& properties, const std::string& key);
  /// The version that this game plays: the remote setting "mp_Version" as a whole number, in decimal.
  static std::string OwnVersion();
};

}  // namespace MultiplierSystem
