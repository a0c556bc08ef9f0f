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
  WebService(const WebFolders& folders, const platform::Clock& clock);
  ~WebService();

  /// Never throws, and is safe to call from several threads.
  platform::HttpResponse Handle(const platform::HttpRequest& request);

 private:
  std::string Route(const platform::HttpRequest& request);

  std::unique_ptr<Backend> backend_;
  ContentStore content_;
  ContentData contentData_;
  LogHost logs_;
};

}  // namespace server
