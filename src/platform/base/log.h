#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Warning, Error };

/// Writes to the log book that this thread is routed to, else to standard error.
void WriteLog(LogLevel level, std::string_view text);
inline void LogDebug(std::string_view text) { WriteLog(LogLevel::Debug, text); }
inline void LogWarning(std::string_view text) { WriteLog(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { WriteLog(LogLevel::Error, text); }

/// The latest lines of one program's log, in bounded memory.
class LogBook {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  /// Sends this thread's lines to `book` (null: to standard error). Returns where they went before.
  static LogBook* Route(LogBook* book);

  void Write(LogLevel level, std::string_view text);
  void Clear();
  const std::deque<Line>& Lines() const { return lines_; }
  int ErrorCount() const { return errorCount_; }      ///< Dropped lines included.
  std::uint64_t Written() const { return written_; }  ///< Every line ever written, dropped ones included.

  bool echo = false;  ///< Also print warnings and errors to standard error.

 private:
  std::deque<Line> lines_;
  std::size_t bytes_ = 0;
  int errorCount_ = 0;
  std::uint64_t written_ = 0;
};

}  // namespace platform
