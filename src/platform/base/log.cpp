/*
 * Sends each line to the LogBook that the calling thread is routed to, or to standard error when
 * there is none. A book drops its oldest lines once their summed size passes a fixed budget.
 */
#include "platform/base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kMaxLogBytes = 512 * 1024;
constexpr std::size_t kMaxLineBytes = 8 * 1024;

thread_local LogBook* routedBook = nullptr;

void PrintLine(LogLevel level, std::string_view text) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  routedBook ? routedBook->Write(level, text) : PrintLine(level, text);
}

LogBook* LogBook::Route(LogBook* book) { return std::exchange(routedBook, book); }

void LogBook::Write(LogLevel level, std::string_view text) {
  if (echo && level != LogLevel::Debug) PrintLine(level, text);
  if (level == LogLevel::Error) ++errorCount_;
  ++written_;
  bytes_ +=
      sizeof(Line) + lines_.emplace_back(Line{level, std::string(text.substr(0, kMaxLineBytes))}).text.size();
  // Takes off the same sum that was added, so bytes_ stays the deque's total. One line is at most
  // 8 KiB plus a Line, so the newest is never dropped.
  for (; bytes_ > kMaxLogBytes; lines_.pop_front()) bytes_ -= sizeof(Line) + lines_.front().text.size();
}

void LogBook::Clear() {
  lines_.clear();
  bytes_ = 0;
  errorCount_ = 0;
}

}  // namespace platform
