/*
 * Records by remembering the log book's line count at the start, and picks out the later lines
 * only when the file is written.
 */
#include "platform/base/device_log.h"

#include <optional>

#include "platform/base/files.h"

namespace platform {
namespace {

// Indexed by a line's level, so the order must match that enum.
constexpr const char* kLevelNames[] = {"D", "W", "E"};

class LogBookRecording : public DeviceLog {
 public:
  explicit LogBookRecording(const LogBook& book) : book_(book) {}

  void Start() override { from_ = book_.Written(); }
  void Stop() override { from_.reset(); }
  bool Recording() const override { return from_.has_value(); }

  bool WriteTo(const std::string& path, std::string* error) const override {
    if (!from_) {
      *error = "the log is not being recorded";
      return false;
    }
    const std::uint64_t recorded = book_.Written() - *from_;
    const auto& lines = book_.Lines();
    std::string text;
    // The book may hold fewer lines than were recorded: with 200 held, 3 recorded lines start at
    // index 197, while 500 start at 0.
    for (std::size_t i = lines.size() - std::min<std::uint64_t>(recorded, lines.size()); i < lines.size();
         ++i) {
      text += kLevelNames[static_cast<int>(lines[i].level)];
      text += ' ';
      text += lines[i].text;
      text += '\n';
    }
    return WriteFileSafely(path, text, error);
  }

 private:
  const LogBook& book_;
  std::optional<std::uint64_t> from_;
};

}  // namespace

std::unique_ptr<DeviceLog> RecordLogBook(const LogBook& book) {
  return std::make_unique<LogBookRecording>(book);
}

}  // namespace platform
