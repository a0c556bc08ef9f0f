/*
 * Covers the way a log takes from memory to the log host: recording the log book, writing it to a
 * file, packing that file into a form request and choosing the host's address. Nothing is sent;
 * the tests inspect the files and the request that is built.
 */
#include "platform/base/device_log.h"

#include <gtest/gtest.h>

#include "core/log/uploader.h"
#include "platform/base/files.h"
#include "platform/http/multipart.h"
#include "platform/http/server_address.h"
#include "platform/scene/app.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace CustomDebugger {
namespace {

TEST(DeviceLogTest, TheLogBookRecordingHoldsOnlyWhatCameSinceItStarted) {
  support::TempFolder folder;
  const std::string file = folder / "log.txt";
  platform::LogBook book;
  const auto recording = platform::RecordLogBook(book);
  std::string error;
  // Writing before the start fails and says why, instead of leaving an empty file as if it had
  // worked.
  EXPECT_FALSE(recording->WriteTo(file, &error));
  EXPECT_EQ(error, "the log is not being recorded");

  book.Write(platform::LogLevel::Debug, "before");
  recording->Start();
  book.Write(platform::LogLevel::Warning, "during");
  book.Write(platform::LogLevel::Error, "and more");
  ASSERT_TRUE(recording->WriteTo(file, &error));
  // Each entry becomes the initial of its level, a blank and its text. "before" is absent because
  // it was written ahead of Start.
  EXPECT_EQ(platform::ReadFile(file), "W during\nE and more\n");

  // Stopping also ends the right to write: what was recorded can't be fetched afterwards.
  recording->Stop();
  EXPECT_FALSE(recording->Recording());
  EXPECT_FALSE(recording->WriteTo(file, &error));
}

class UploaderTest : public support::AppTest {};

TEST_F(UploaderTest, SendsTheFileAsAFormThatTheLogHostReads) {
  support::TempFolder folder;
  const std::string file = folder / "logcat_data.txt";
  // The content holds an empty line and a line starting with dashes, which look like the end of a
  // part's headers and a boundary. A reader must not cut the file there.
  ASSERT_TRUE(platform::WriteFileSafely(file, "line one\r\n\r\n--x\n"));

  const std::optional<platform::HttpRequest> request =
      Uploader::ThreadMethod(file, "http://127.0.0.1:1/logcats/index.php", 0x8dc2a3f4b1e0c00ULL);
  ASSERT_TRUE(request.has_value());
  const std::string boundary = "---------------------------8dc2a3f4b1e0c00";
  EXPECT_EQ(request->Header("Content-Type"), "multipart/form-data; boundary=" + boundary);
  EXPECT_TRUE(request->headers.size() == 1);  // No cookies, no authorisation.
  // The first part is just the file's path, without headers. The second holds the file, with the
  // bare extension as its content type.
  EXPECT_EQ(request->body,
            "\r\n--" + boundary + "\r\n" + file + "\r\n--" + boundary +
                "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"logcat_data.txt\"\r\n"
                "Content-Type: .txt\r\n\r\nline one\r\n\r\n--x\n\r\n--" +
                boundary + "--\r\n");
  // The line break before the closing boundary belongs to the form, so the file's own last newline
  // is all that remains.
  EXPECT_EQ(platform::FindFormField(*request, "file"), "line one\r\n\r\n--x\n");
  // A file that can't be read gives no request at all.
  EXPECT_EQ(Uploader::ThreadMethod(folder / "missing.txt", "", 1), std::nullopt);
}

TEST_F(UploaderTest, SpeaksToTheLogHostOverTheSchemeTheServerWasGiven) {
  const struct {
    std::string server, url;
  } cases[] = {
      {"127.0.0.1:47810", "http://127.0.0.1:47810/logcats/index.php"},
      {"http://localhost:5000", "http://localhost:5000/logcats/index.php"},
      {"play.example.org:47800", "http://play.example.org:47800/logcats/index.php"},
      {"http://play.example.org", "http://play.example.org/logcats/index.php"},
      {"https://play.example.org:8443", "https://play.example.org:8443/logcats/index.php"},
  };
  for (const auto& each : cases) {
    platform::Slot<platform::ServerAddress>() = *platform::ServerAddress::Parse(each.server);
    EXPECT_EQ(Uploader::HostUrl(), each.url) << each.server;
  }
}

}  // namespace
}  // namespace CustomDebugger
