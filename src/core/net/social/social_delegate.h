#pragma once

#include <functional>
#include <string>

#include "platform/base/value.h"

namespace SocialSystem {

/// The callback of every social operation; each says what `info` holds. It may be empty.
using SocialSystemDeleagte = std::function<void(const platform::Value& info, const std::string& textInfo)>;

inline void Answer(const SocialSystemDeleagte& result, const platform::Value& info,
                   const std::string& text = {}) {
  if (result) result(info, text);
}

/// The `textInfo` of an answer that could not be had because the backend was not reached or did not answer,
/// as against an answer that there is nothing to give.
inline constexpr const char* kNoConnection = "No Connection";

/// Whether an answer's `info` is the bool true.
inline bool IsSuccess(const platform::Value& info) { return info.As<bool>() && *info.As<bool>(); }

}  // namespace SocialSystem
