#pragma once

#include <optional>
#include <string>

namespace SocialSystem {

/// The player's best on a board as this device keeps it, written as the board writes its values; none when
/// the device keeps none. What a screen can still say of the player's own time while the backend cannot be
/// asked.
std::optional<std::string> StoredRecord(const std::string& boardId);

}  // namespace SocialSystem
