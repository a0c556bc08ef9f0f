#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A moment in UTC between the years 1 and 9999, to the millisecond. Starts at the earliest.
class DateTime {
 public:
  struct Calendar {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  static std::optional<DateTime> FromCalendar(const Calendar& calendar);  ///< None for 30 February.
  static DateTime FromUnixSeconds(double seconds);
  /// Reads ISO 8601, "2030-01-31 18:05:00" and the en-US "1/31/2030 6:05:00 PM"; the time is optional.
  static std::optional<DateTime> Parse(std::string_view text);

  Calendar ToCalendar() const;
  double UnixSeconds() const;
  /// Fills yyyy, MM, M, dd, d, HH, H, hh, h, mm, ss, fff and tt. The default is the en-US general form.
  std::string ToString(std::string_view pattern = "M/d/yyyy h:mm:ss tt") const;
  std::string ToIso() const;

  DateTime AddSeconds(double seconds) const;  ///< Stops at the earliest and the latest moment.
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ms_ - earlier.ms_) / 1000; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ms_ = 0;
};

}  // namespace platform
