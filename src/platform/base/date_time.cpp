/*
 * Converts between calendar dates, texts and one count of milliseconds since the start of year 1,
 * which is all the state a moment holds. Text goes through a scanner that fills a `Calendar` piece
 * by piece; `FromCalendar` then checks it and turns it into the count. The way back is
 * `ToCalendar`, from which `ToString` takes its numbers. Time shifts, including zone offsets, go
 * through `AddSeconds`, which holds the count within its limits.
 */
#include "platform/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
// Days from 1 January of year 1, where `ms_` is 0, to 1 January 1970, where
// `std::chrono::sys_days` is 0.
constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr std::int64_t kLatestMs = 3'652'059 * kDayMs - 1;

/// Takes the pieces of a date off the front of a text.
struct DateScanner {
  std::string_view rest;

  bool Skip(std::string_view piece) {
    if (!rest.starts_with(piece)) return false;
    rest.remove_prefix(piece.size());
    return true;
  }
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  // Stops after `maxDigits`, so the int cannot overflow; a fifth digit of a year stays in `rest`
  // and makes a later step fail.
  bool Number(int& value, int maxDigits = 4) {
    if (!AtDigit()) return false;
    for (value = 0; maxDigits-- > 0 && AtDigit(); rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
    return true;
  }

  bool Date(DateTime::Calendar& c) {
    int first = 0;
    if (!Number(first)) return false;
    const bool american = Skip("/");
    (american ? c.month : c.year) = first;
    return american ? Number(c.day) && Skip("/") && Number(c.year)
                    : Skip("-") && Number(c.month) && Skip("-") && Number(c.day);
  }
  bool Time(DateTime::Calendar& c) {
    if (!Number(c.hour) || !Skip(":") || !Number(c.minute) || (Skip(":") && !Number(c.second))) return false;
    if (Skip(".")) {
      // The digits weigh 100, 10, 1 and then 0: ".25" gives 250, and digits past the third are
      // consumed without effect.
      for (int weight = 100, digit = 0; Number(digit, 1); weight /= 10) c.millisecond += digit * weight;
    }
    const bool afternoon = Skip(" PM");
    if (!afternoon && !Skip(" AM")) return true;
    if (c.hour > 12) return false;
    // 12 AM becomes 0 and 12 PM stays 12, because 12 % 12 is 0 before the afternoon's 12 hours are
    // added.
    c.hour = c.hour % 12 + (afternoon ? 12 : 0);
    return true;
  }
  bool Zone(int& offsetSeconds) {
    const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
    if (sign == 0) return Skip("Z") || rest.empty();
    int hours = 0, minutes = 0;
    if (!Number(hours, 2) || !Skip(":") || !Number(minutes, 2)) return false;
    offsetSeconds = sign * (hours * 60 + minutes) * 60;
    return true;
  }
};

}  // namespace

std::optional<DateTime> DateTime::FromCalendar(const Calendar& c) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(c.year, 1, 9999) || !within(c.month, 1, 12) || !within(c.day, 1, 31) ||
      !within(c.hour, 0, 23) || !within(c.minute, 0, 59) || !within(c.second, 0, 59) ||
      !within(c.millisecond, 0, 999)) {
    return {};
  }
  // Chrono's day and month types hold only small numbers, so the ranges are checked before this;
  // `ok` then rejects days that the month lacks.
  const auto date = std::chrono::year(c.year) / c.month / c.day;
  if (!date.ok()) return {};
  DateTime moment;
  moment.ms_ = (std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay) * kDayMs +
               ((c.hour * 60 + c.minute) * 60 + c.second) * 1000 + c.millisecond;
  return moment;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime().AddSeconds(seconds + kUnixEpochDay * 86'400.0);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateScanner scanner{Trim(text)};
  Calendar calendar;
  int offsetSeconds = 0;
  if (!scanner.Date(calendar)) return {};
  if ((scanner.Skip("T") || scanner.Skip(" ")) && !(scanner.Time(calendar) && scanner.Zone(offsetSeconds)))
    return {};
  const std::optional<DateTime> moment = FromCalendar(calendar);
  if (!moment || !scanner.rest.empty()) return {};
  // Clocks ahead of UTC show a later hour, so the offset is taken off: "18:05:00+02:00" has 7200
  // seconds and becomes 16:05:00.
  return moment->AddSeconds(-offsetSeconds);
}

DateTime::Calendar DateTime::ToCalendar() const {
  // `ms_` is never negative, so the division gives the day and the remainder the time within it.
  const std::chrono::year_month_day date{
      std::chrono::sys_days(std::chrono::days(ms_ / kDayMs - kUnixEpochDay))};
  const auto time = static_cast<int>(ms_ % kDayMs);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          time / 3'600'000,
          time / 60'000 % 60,
          time / 1000 % 60,
          time % 1000};
}

double DateTime::UnixSeconds() const { return static_cast<double>(ms_ - kUnixEpochDay * kDayMs) / 1000; }

std::string DateTime::ToString(std::string_view pattern) const {
  const Calendar c = ToCalendar();
  // For `h`, hour 0 gives 11 % 12 + 1 = 12 and hour 13 gives 24 % 12 + 1 = 1.
  const std::pair<char, int> numbers[] = {
      {'y', c.year},   {'M', c.month},  {'d', c.day},        {'H', c.hour}, {'h', (c.hour + 11) % 12 + 1},
      {'m', c.minute}, {'s', c.second}, {'f', c.millisecond}};
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern[0];
    // A run of one letter is a single field whose length is the least number of digits: "MM"
    // writes 03 for March, "M" writes 3.
    const std::size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
    const auto* number = std::ranges::find(numbers, letter, &std::pair<char, int>::first);
    if (number != std::end(numbers)) {
      text += fmt::format("{:0{}}", number->second, width);
    } else if (letter == 't') {
      text += c.hour < 12 ? "AM" : "PM";
    } else {
      text.append(width, letter);
    }
    pattern.remove_prefix(width);
  }
  return text;
}

std::string DateTime::ToIso() const {
  return ToString(ms_ % 1000 == 0 ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.fff");
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  DateTime moment;
  // Clamping comes before rounding because `llround` has no defined result outside its range;
  // infinities end up at the limits too.
  moment.ms_ = std::llround(std::clamp(static_cast<double>(ms_) + seconds * 1000, 0.0, double{kLatestMs}));
  return moment;
}

}  // namespace platform
