/*
 * Checks when the device log is recorded and captured, depending on a remote switch. The switch
 * arrives the way it does in the game, through a settings reply from the stubbed backend. A
 * recorder that notes its calls replaces the real one, so the tests compare the sequence of
 * starts, stops and writes.
 */
#include "core/log/logcat_capture.h"

#include <gtest/gtest.h>

#include "core/net/backend_stub.h"
#include "core/settings/remote/rms_main.h"
#include "platform/base/files.h"
#include "support/temp_folder.h"

namespace CustomDebugger {
namespace {

/// A recorder that notes what is done to it.
class NotedRecorder : public platform::DeviceLog {
 public:
  explicit NotedRecorder(std::string& notes) : notes_(notes) {}
  void Start() override {
    notes_ += "start ";
    on_ = true;
  }
  void Stop() override {
    notes_ += "stop ";
    on_ = false;
  }
  bool Recording() const override { return on_; }
  // Writes a fixed text, by which the test recognises the captured file.
  bool WriteTo(const std::string& path, std::string* error) const override {
    notes_ += "write ";
    return platform::WriteFileSafely(path, "recorded", error);
  }

 private:
  std::string& notes_;
  bool on_ = false;
};

// Base classes are constructed in the order they are listed. Keeping the folder in a base ahead of
// BackendTest means that it exists when its path is passed on; as a member it would come too late.
struct WithFolder {
  support::TempFolder folder;
};

class LogcatCaptureTest : protected WithFolder, public core::BackendTest {
 protected:
  LogcatCaptureTest() : BackendTest(folder.Path()) {
    StartClock();
    LogcatCapture::SetRecorder(std::make_unique<NotedRecorder>(notes));
  }
  /// The remote switch, as the next settings reply has it: missing, off or on.
  void Switch(std::optional<bool> on) {
    // The value is sent as the text "true" or "false", and a missing switch is an empty array
    // object.
    const std::string settings = on ? R"({"GlobalArray": {"logging_LogcatFileCaptured": ")" +
                                          std::string(*on ? "true" : "false") + "\"}}"
                                    : R"({"GlobalArray": {}})";
    answers["GetSettings"] = [settings](const platform::Json&) { return Text(settings); };
    RemoteSettingsStr::rms_Main::RequestData();
    // Gives the request and its reply the frames they need, so the new setting holds when this
    // returns.
    Step(3);
  }
  std::string Take() { return std::exchange(notes, ""); }

  std::string notes;
};

TEST_F(LogcatCaptureTest, RecordsOnlyWhileTheSwitchIsOnAndCapturesNothingWithoutIt) {
  // With no switch, asking for logging touches the recorder not even once, and no file appears.
  Switch(std::nullopt);
  LogcatCapture::LoggingState(true);
  LogcatCapture::Capture();
  EXPECT_FALSE(LogcatCapture::LogWorking());
  EXPECT_EQ(Take(), "");
  EXPECT_FALSE(platform::FileExists(folder / "logcat_data.txt"));

  Switch(true);
  LogcatCapture::LoggingState(true);
  // The second call changes nothing: the notes show one stop and one start. The stop comes first,
  // ahead of the new recording.
  LogcatCapture::LoggingState(true);
  EXPECT_TRUE(LogcatCapture::LogWorking());
  EXPECT_EQ(Take(), "stop start ");  // The game's own recording alone is restarted.
  LogcatCapture::Capture();
  EXPECT_EQ(Take(), "write ");
  EXPECT_EQ(platform::ReadFile(folder / "logcat_data.txt"), "recorded");

  Switch(false);
  // Ends the recording with a single stop, after which a capture no longer writes.
  LogcatCapture::LoggingState(false);
  EXPECT_FALSE(LogcatCapture::LogWorking());
  EXPECT_EQ(Take(), "stop ");
  LogcatCapture::Capture();
  EXPECT_EQ(Take(), "");
}

}  // namespace
}  // namespace CustomDebugger
