#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/log.h"

namespace platform {

/// The device's log, as a recording that this program starts and stops itself.
class DeviceLog {
 public:
  virtual ~DeviceLog() = default;

  /// Records from now on; what was logged before is left out.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Recording() const = 0;
  /// Writes what has been recorded so far into the file, replacing it. False, with a reason, when nothing is
  /// being recorded or the file cannot be written.
  virtual bool WriteTo(const std::string& path, std::string* error) const = 0;
};

/// On a desktop the device's log is the program's own bounded log book, which must outlive the recording.
std::unique_ptr<DeviceLog> RecordLogBook(const LogBook& book);

}  // namespace platform
