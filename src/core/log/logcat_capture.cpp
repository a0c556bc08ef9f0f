/*
 * Starts and stops one recorder of the device's log to match the remote switch, and on request
 * writes the recording to a file for the uploader. The functions are static and share their state
 * through a slot of the app. `Capture` checks the switch itself and does not ask whether recording
 * was started.
 */
#include "core/log/logcat_capture.h"

#include "core/log/debugger.h"
#include "core/log/uploader.h"
#include "core/settings/remote/rms_main.h"
#include "platform/scene/app.h"

namespace CustomDebugger {
namespace {

// The recorder is owned here, while the uploader is only referred to.
struct CaptureState {
  bool logWorking = false;
  platform::Ref<Uploader> uploader;
  std::unique_ptr<platform::DeviceLog> recorder;
};

CaptureState& State() { return platform::Slot<CaptureState>(); }

}  // namespace

bool LogcatCapture::SwitchOn() {
  using RemoteSettingsStr::rms_Main;
  return rms_Main::Exist(kSwitch) && rms_Main::GetBool(kSwitch);
}

bool LogcatCapture::LogWorking() { return State().logWorking; }

std::string LogcatCapture::filePath() {
  const std::string& folder = platform::App::Current().Options().dataFolder;
  return folder.empty() ? "" : folder + "/";
}

void LogcatCapture::SetUploader(Uploader* uploader) {
  if (!State().uploader)
    State().uploader = uploader;  // A copy of a later scene leaves the kept one in place.
}

platform::DeviceLog& LogcatCapture::Recorder() {
  std::unique_ptr<platform::DeviceLog>& recorder = State().recorder;
  // Made on first use, so a recorder set earlier is kept; after a null one is set, the next use
  // makes the default.
  if (!recorder) recorder = platform::RecordLogBook(platform::App::Current().Log());
  return *recorder;
}

void LogcatCapture::SetRecorder(std::unique_ptr<platform::DeviceLog> recorder) {
  // Destroys the previous recorder, which ends any reference obtained from `Recorder`.
  State().recorder = std::move(recorder);
}

void LogcatCapture::LoggingState(bool state) {
  if (state && !LogWorking()) {
    StartLogging();
  } else if (!state && LogWorking()) {
    StopLogging();
  }
}

void LogcatCapture::StartLogging() {
  if (!SwitchOn() || LogWorking()) return;
  Debugger::Log("Start Logcat Logging");
  State().logWorking = true;
  Recorder().Stop();  // Only the recording that the game itself started.
  Recorder().Start();
}

void LogcatCapture::StopLogging() {
  State().logWorking = false;
  Debugger::Log("Logcat Logging Stopped");
  Recorder().Stop();
}

bool LogcatCapture::Capture() {
  if (!SwitchOn()) return false;
  Debugger::Log("Logcat Log Captured");
  if (filePath().empty()) return false;
  const std::string file = filePath() + std::string(kFileName);
  std::string error;
  if (!Recorder().WriteTo(file, &error)) {
    Debugger::Warning("<LogcatCapture> " + error);
    return false;
  }
  // Without an uploader the file stays where it was written, and the capture still counts as done.
  if (Uploader* uploader = State().uploader) uploader->Upload(file);
  return true;
}

}  // namespace CustomDebugger
