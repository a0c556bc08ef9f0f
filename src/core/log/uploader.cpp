/*
 * Takes a file through two queues: a future that reads it and builds the request on another
 * thread, then a transfer that `OnUpdate` starts and polls to its end. The worker touches no
 * member, and the queues have no lock, so `Upload` has to be called on the thread that updates the
 * component. Results are only logged; a failed upload is not repeated.
 */
#include "core/log/uploader.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

#include "core/log/debugger.h"
#include "core/log/logcat_capture.h"
#include "platform/base/files.h"
#include "platform/http/server_address.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace CustomDebugger {
namespace {

/// 100-nanosecond units from the year 1 to 1970.
constexpr std::uint64_t kTicksAtUnixEpoch = 621'355'968'000'000'000ULL;
constexpr double kUploadSeconds = 60;

}  // namespace

void Uploader::Describe(platform::Type<Uploader>& type) { type.Method("Upload", &Uploader::Upload); }

void Uploader::OnStart() { LogcatCapture::SetUploader(this); }

std::string Uploader::HostUrl() {
  // Over the scheme that the server was given: only an https:// server speaks TLS.
  return platform::Slot<platform::ServerAddress>().url + std::string(kPath);
}

void Uploader::Upload(const std::string& filePath) {
  const double unixSeconds = platform::App::Current().DeviceClock().Now().UnixSeconds();
  // Negative times are raised to zero, since converting a negative double to an unsigned integer
  // is undefined. One second is 1e7 units, so second 1 gives 621355968010000000.
  const auto ticks = kTicksAtUnixEpoch + static_cast<std::uint64_t>(std::max(unixSeconds, 0.0) * 1e7);
  // The address is read on the calling thread, and `std::async` copies its arguments for the
  // worker. The future has to be kept, because destroying it here would wait for the file to be
  // read.
  reading_.push_back(std::async(std::launch::async, &Uploader::ThreadMethod, filePath, HostUrl(), ticks));
}

std::optional<platform::HttpRequest> Uploader::ThreadMethod(const std::string& filePath,
                                                            const std::string& url, std::uint64_t ticks) {
  const std::optional<std::string> file = platform::ReadFile(filePath);
  if (!file) return std::nullopt;
  // The header and the body have to use the same boundary; in the body each delimiter line puts
  // two more dashes before it.
  const std::string boundary = fmt::format("---------------------------{:x}", ticks);
  const std::filesystem::path path(filePath);
  platform::HttpRequest request{.method = platform::HttpMethod::Post,
                                .url = url,
                                .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                                .timeLimit = kUploadSeconds};
  // The log's text is passed as an argument, so braces in it are not taken for placeholders. The
  // final delimiter ends in two dashes, which closes the form.
  request.body = fmt::format(
      "\r\n--{0}\r\n{1}\r\n--{0}\r\nContent-Disposition: form-data; name=\"{2}\"; filename=\"{3}\"\r\n"
      "Content-Type: {4}\r\n\r\n{5}\r\n--{0}--\r\n",
      boundary, filePath, "file", path.filename().string(), path.extension().string(), *file);
  return request;
}

void Uploader::OnUpdate() {
  for (auto& reading : reading_) {
    // A wait of zero only asks whether the thread is done, so the frame is not held up.
    if (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    if (std::optional<platform::HttpRequest> request = reading.get()) {
      if (const auto line = platform::Service<platform::HttpTransport>())
        sending_.push_back(line->Start(std::move(*request)));
    } else {
      Debugger::Log("<Uploader> the captured log cannot be read");
    }
  }
  // `get` leaves a future invalid, which marks the ones handled above for removal.
  std::erase_if(reading_, [](const auto& reading) { return !reading.valid(); });
  std::erase_if(sending_, [](const std::unique_ptr<platform::HttpTransfer>& transfer) {
    if (!transfer->Poll()) return false;
    const platform::HttpResponse& response = transfer->Response();
    Debugger::Log(response.Ok() ? "<Uploader> " + response.body : "<Uploader> " + response.ErrorText());
    return true;
  });
}

void Uploader::OnDestroy() {
  reading_.clear();  // Waits for the files being read; the exchanges under way are cancelled.
  sending_.clear();
}

VELTO_COMPONENT(Uploader);

}  // namespace CustomDebugger
