/*
 * Turns a request into a reply by its path: the backend, the content files, the content data and
 * the logs each have their own. `Route` returns the body of a success and throws for anything
 * else, and `Handle` turns what is thrown into a status, so the parts behind it need not build
 * responses.
 */
#include "server/web/web_service.h"

#include "platform/base/log.h"
#include "server/backend/backend.h"
#include "server/request_error.h"

namespace server {

WebService::WebService(const WebFolders& folders, const platform::Clock& clock, const StorageShares& shares)
    : backend_(std::make_unique<Backend>(folders.config, folders.data, clock, shares)),
      content_({folders.data + "/content", folders.content}),
      contentData_(folders.data + "/content_data"),
      logs_(folders.data + "/logs", clock, shares) {}

// Defined here because the header only declares `Backend`, and destroying the `unique_ptr` needs
// the full type.
WebService::~WebService() = default;

platform::HttpResponse WebService::Handle(const platform::HttpRequest& request, const std::string& address) {
  try {
    return {200, Route(request, address)};
  } catch (const RequestError& refusal) {
    return {refusal.status, refusal.what()};
  } catch (const std::exception& failure) {
    // The details go to the log, and the client gets a fixed text that reveals nothing of them.
    platform::LogError(std::string("A request failed: ") + failure.what());
    return {500, "the server failed"};
  }
}

std::string WebService::Route(const platform::HttpRequest& request, const std::string& address) {
  constexpr std::string_view kApi = "/api/", kContent = "/Tarnwick/";
  const std::string_view path = request.Path();
  // The prefix is cut off first: "/api/x" reaches the backend as "x".
  if (path.starts_with(kApi)) return backend_->Answer(path.substr(kApi.size()), request, address);
  if (path.starts_with(kContent)) return content_.Read(path.substr(kContent.size()));
  if (path == "/server/content_data/geter") {
    if (request.method != platform::HttpMethod::Get)
      throw RequestError(RequestError::kWrongMethod, "use GET");
    return contentData_.Read(request);
  }
  if (path == "/server/content_data/saver") {
    if (request.method != platform::HttpMethod::Post)
      throw RequestError(RequestError::kWrongMethod, "use POST");
    contentData_.Save(request);
    return "ok";
  }
  if (path != "/logcats/index.php") throw RequestError(RequestError::kNotFound, "no such path");
  logs_.Receive(request, address);
  return "ok";
}

}  // namespace server
