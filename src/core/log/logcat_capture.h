#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/device_log.h"
#include "platform/scene/ref.h"

namespace CustomDebugger {

class Uploader;

/// Records the device's log while the remote switch is on, and writes it to a file to be uploaded.
class LogcatCapture {
 public:
  static constexpr std::string_view kSwitch = "logging_LogcatFileCaptured";
  static constexpr std::string_view kFileName = "logcat_data.txt";

  /// On while the switch is on; off also when it is missing.
  static bool SwitchOn();
  static bool LogWorking();
  /// The data folder with a closing slash; empty when the game stores nothing.
  static std::string filePath();
  /// Unless a live one is set.
  static void SetUploader(Uploader* uploader);

  /// Starts recording when `state` is on and it is off, stops it in the other case.
  static void LoggingState(bool state);
  static void StartLogging();
  static void StopLogging();
  /// Writes what was recorded to the capture file and has it uploaded. False when nothing was captured: the
  /// switch is off, the game stores nothing, or the recording cannot be written.
  static bool Capture();

  /// The recorder of the device's log; on a desktop, the game's own log book.
  static platform::DeviceLog& Recorder();
  static void SetRecorder(std::unique_ptr<platform::DeviceLog> recorder);
};

}  // namespace CustomDebugger
