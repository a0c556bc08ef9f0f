/*
 * Writes values as text and reads numbers and bools back. `Format` copies a template and hands its
 * places to `FillPlace`, which chooses between `FormatNumber`, a date's `ToString` and plain
 * `ToText`. `FormatNumber` reads its pattern into a `NumberPicture`, rounds the value and then
 * edits the digits as text. The number parsers share `ParseNumber`, and the formatting side relies
 * on them too, for digit counts and argument indexes.
 */
#include "platform/base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "platform/base/text.h"

namespace platform {
namespace {

struct NumberPicture {
  std::size_t wholeDigits = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool thousands = false;
  bool percent = false;
};

NumberPicture ReadPicture(std::string_view pattern) {
  const std::string kind = ToUpper(pattern.substr(0, 1));
  if (kind == "F" || kind == "N" || kind == "D" || kind == "P") {
    // Missing or unreadable digits count as 2, so "F" means "F2"; others are held between 0 and
    // 15.
    const auto digits = static_cast<std::size_t>(std::clamp(ParseInt(pattern.substr(1)).value_or(2), 0, 15));
    if (kind == "D") return {.wholeDigits = digits};
    return {1, digits, digits, kind != "F", kind == "P"};
  }
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  const auto zeros = [](std::string_view part) {
    return static_cast<std::size_t>(std::ranges::count(part, '0'));
  };
  // A '0' is a digit that must appear, and the length of the decimal part is the most that may:
  // "0.0#" gives one to two decimals.
  return {zeros(whole), zeros(decimals), decimals.size(), Contains(whole, ",")};
}

std::optional<double> AsNumber(const Value& value) {
  if (const auto* number = value.As<int>()) return *number;
  if (const auto* number = value.As<std::int64_t>()) return static_cast<double>(*number);
  // Going through the short text drops the float's binary error: 0.35f widens to 0.34999999 and
  // would round to 0.3 under "0.0", while "0.35" gives 0.4.
  if (const auto* number = value.As<float>()) return ParseDouble(ToText(*number));
  if (const auto* number = value.As<double>()) return *number;
  return {};
}

std::optional<std::string> FillPlace(std::string_view place, const Args& args) {
  const std::size_t colon = place.find(':');
  // An unreadable index becomes -1, which as `std::size_t` is the largest value, so the one
  // comparison below rejects it along with indexes past the end.
  const auto index = static_cast<std::size_t>(ParseInt(place.substr(0, colon)).value_or(-1));
  if (index >= args.size()) return {};
  if (colon != place.npos) {
    if (const auto number = AsNumber(args[index])) return FormatNumber(*number, place.substr(colon + 1));
    if (const auto* date = args[index].As<DateTime>()) return date->ToString(place.substr(colon + 1));
  }
  return ToText(args[index]);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no leading plus, so one is removed here. "+-5" keeps its plus and fails,
  // rather than being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects overflow, leftovers as in "12px", and the words for infinity and NaN, which
  // `from_chars` accepts for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

int RoundToInt(double value) {
  // The clamp precedes the cast, since casting a double outside the range of an int is undefined.
  return std::isnan(value) ? 0
                           : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

// Zero is handled apart because negative zero would come out as "-0".
std::string ToText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }
std::string ToText(double value) { return value == 0 ? "0" : fmt::format("{:.15G}", value); }
std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(const Value& value) {
  const auto axis = [](float number) { return FormatNumber(number, "0.0"); };
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* number = value.As<int>()) return std::to_string(*number);
  if (const auto* number = value.As<std::int64_t>()) return std::to_string(*number);
  if (const auto* number = value.As<float>()) return ToText(*number);
  if (const auto* number = value.As<double>()) return ToText(*number);
  if (const auto* flag = value.As<bool>()) return ToText(*flag);
  if (const auto* date = value.As<DateTime>()) return date->ToString();
  if (const auto* v = value.As<Vec2>()) return fmt::format("({}, {})", axis(v->x), axis(v->y));
  if (const auto* v = value.As<Vec3>())
    return fmt::format("({}, {}, {})", axis(v->x), axis(v->y), axis(v->z));
  return {};
}

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return ToText(value);
  const NumberPicture picture = ReadPicture(pattern);
  if (picture.percent) value *= 100;
  const double scale = std::pow(10.0, picture.maxDecimals);
  // Works on the magnitude, so halves move away from zero: -2.5 under "0" gives "-3", while
  // `RoundToInt` gives -2.
  const double rounded = std::round(std::abs(value) * scale) / scale;
  std::vector<std::string> parts = Split(fmt::format("{:.{}f}", rounded, picture.maxDecimals), '.');
  // Without decimals there is no point to split at; this makes sure that the second part exists.
  parts.resize(2);
  std::string& whole = parts[0];
  std::string& decimals = parts[1];

  if (whole.size() < picture.wholeDigits) whole.insert(0, picture.wholeDigits - whole.size(), '0');
  // Commas go in from the right, so earlier positions stay valid: "1234567" becomes "1234,567",
  // then "1,234,567".
  for (std::size_t at = whole.size(); picture.thousands && at > 3;) whole.insert(at -= 3, ",");
  while (decimals.size() > picture.minDecimals && decimals.back() == '0') decimals.pop_back();
  // The sign depends on the rounded value, so -0.04 under "0.0" gives "0.0" without a minus.
  return (value < 0 && rounded > 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals +
         (picture.percent ? "%" : "");
}

std::string Format(std::string_view format, const Args& args) {
  std::string text;
  while (!format.empty()) {
    const bool escaped = format.starts_with("{{") || format.starts_with("}}");
    const std::size_t close = !escaped && format[0] == '{' ? format.find('}') : format.npos;
    const auto filled = close == format.npos ? std::nullopt : FillPlace(format.substr(1, close - 1), args);
    // A place that cannot be filled gives up only its "{" here, and the rest follows as ordinary
    // text. Inserted arguments go straight to the output, so braces inside them are not
    // interpreted.
    text += filled ? *filled : format.substr(0, 1);
    format.remove_prefix(filled ? close + 1 : escaped ? 2 : 1);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

}  // namespace platform
