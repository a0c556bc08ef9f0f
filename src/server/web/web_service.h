#pragma once

#include <memory>
#include <string>

#include "platform/base/build_info.h"
#include "platform/base/clock.h"
#include "platform/http/http_message.h"
#include "server/content/content_data.h"
#include "server/content/content_store.h"
#include "server/logs/log_host.h"

namespace server {

class Backend;

struct WebFolders {
  std::string data;
  std::string config = platform::SourceFolder() + "/assets/config";
  std::string content =
      platform::BuildFolder() + "/assets/content";  ///< The data folder's content/ comes first.
};

/// Everything that the server answers over HTTP, without the sockets, so that it also runs in memory.
class WebService {
 public:
  static constexpr std::size_t kMaxRequestBytes = LogHost::kMaxBytes;

  /// Throws when the data folder is unusable or another server holds it.
  WebService(const WebFolders& folders, const platform::Clock& clock, const StorageShares& shares = {});
  ~WebService();

  /// Never throws, and is safe to call from several threads. `address` is the client's, for what each
  /// address may ask of the server; empty for a caller in the same process, which is not held to that.
  platform::HttpResponse Handle(const platform::HttpRequest& request, const std::string& address = {});

 private:
  std::string Route(const platform::HttpRequest& request, const std::string& address);

  std::unique_ptr<Backend> backend_;
  ContentStore content_;
  ContentData contentData_;
  LogHost logs_;
};

}  // namespace server
