#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_transport.h"

namespace Utility::EditorNetworking {

/// A request to the content service under way. Its callback runs inside the `Poll` that completes it.
class ContentTask {
 public:
  virtual ~ContentTask() = default;
  /// Moves the exchange on without blocking. True once the task has ended.
  virtual bool Poll() = 0;
  /// Why the task ended without calling back: no connection, a bad address. Empty otherwise.
  const std::string& Error() const { return error_; }

 protected:
  std::string error_;
};

/// Fetches the content texts that the backend keeps, and uploads them in pieces.
class EditorNetworkMain {
 public:
  using ResponseAction = std::function<void(bool success, const std::string& text)>;

  /// One upload: the text under `id`, in pieces.
  struct SendingGroup {
    static constexpr int kPieceLength = 1000;

    SendingGroup(std::string key, std::string_view text)
        : id(std::move(key)), data(split_string(text, kPieceLength)) {}

    /// Pieces of `interval` characters, the last one shorter; one empty piece for an empty text. A character
    /// is never cut: the pieces are counted in code points of the UTF-8 text.
    static std::vector<std::string> split_string(std::string_view str, int interval);

    std::string id;
    std::vector<std::string> data;
  };

  /// `host` is a backend address such as "https://example.org" or "http://127.0.0.1:47810".
  EditorNetworkMain(platform::HttpTransport& client, std::string_view host);

  const std::string& defaultGetUrl() const { return defaultGetUrl_; }
  const std::string& defaultPostUrl() const { return defaultPostUrl_; }

  /// Fetches the text at `url`, which alone says what is fetched.
  std::unique_ptr<ContentTask> SendRequest(const std::string& key, ResponseAction responseAction);
  std::unique_ptr<ContentTask> SendRequest(const std::string& key, ResponseAction responseAction,
                                           const std::string& url);
  /// Uploads `data` under `key`, piece by piece; the callback says whether every piece was taken.
  std::unique_ptr<ContentTask> SendRequest(const std::string& key, const std::string& data,
                                           ResponseAction responseAction);
  std::unique_ptr<ContentTask> SendRequest(const std::string& key, const std::string& data,
                                           ResponseAction responseAction, const std::string& url);

 private:
  platform::HttpTransport& client_;
  std::string defaultGetUrl_;
  std::string defaultPostUrl_;
};

}  // namespace Utility::EditorNetworking
