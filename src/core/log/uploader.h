#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_transport.h"
#include "platform/scene/component.h"

namespace CustomDebugger {

/// Sends captured log files to the log host of the game's server, as a form with the file in it. The file is
/// read and the form built on a thread of its own; the exchange runs on the game's line to its server, over
/// the scheme that the server was given, with no credentials, and ends with the game at the latest.
class Uploader : public platform::Component {
 public:
  static constexpr std::string_view kPath = "/logcats/index.php";

  static void Describe(platform::Type<Uploader>& type);

  /// Returns at once; earlier uploads go on.
  void Upload(const std::string& filePath);
  /// The form for a file as it is now: a first section with the file's path and no headers, then the file.
  static std::optional<platform::HttpRequest> ThreadMethod(const std::string& filePath,
                                                           const std::string& url, std::uint64_t ticks);
  /// Where the uploads go.
  static std::string HostUrl();

  bool Busy() const { return !reading_.empty() || !sending_.empty(); }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<std::future<std::optional<platform::HttpRequest>>> reading_;
  std::vector<std::unique_ptr<platform::HttpTransfer>> sending_;
};

}  // namespace CustomDebugger
