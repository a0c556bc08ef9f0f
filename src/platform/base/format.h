#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/value.h"

/// Numbers as en-US texts, and back.
namespace platform {

/// To the nearest whole number, halves to the even neighbour; held to the range of an int.
int RoundToInt(double value);

std::string ToText(float value);   ///< At most 7 significant digits: "12.5", "1E+07".
std::string ToText(double value);  ///< At most 15.
std::string ToText(bool value);    ///< "True" or "False".
/// Numbers, bools, texts, dates and vectors ("(1.0, 2.0, 3.0)"); anything else gives the empty text.
std::string ToText(const Value& value);

/// By a picture such as "00", "0.0#" or "#,0", or by "F2", "N0" (with thousands), "D3" or "P0" (a share as a
/// percentage: 0.456 is "46%").
std::string FormatNumber(double value, std::string_view pattern);

/// Fills "{0}" and "{1:00}" with the arguments; "{{" and "}}" are braces. A place without an argument stays.
std::string Format(std::string_view format, const Args& args);

// None unless the whole text, blanks around it aside, is one finite value in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  ///< "true" or "false" in any letter case.

}  // namespace platform
