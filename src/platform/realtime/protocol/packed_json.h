#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"

/// The compact binary form in which values travel. Texts may hold any bytes.
namespace platform::realtime {

void AppendPacked(std::string& bytes, const Json& value);
std::size_t PackedSize(const Json& value);

/// The values that fill `bytes`. None when they are cut short, too deep, too many or not finite. `lastAt`,
/// when given, takes the offset at which the last value begins.
std::optional<Json::Array> UnpackAll(std::string_view bytes, std::size_t* lastAt = nullptr);

}  // namespace platform::realtime
