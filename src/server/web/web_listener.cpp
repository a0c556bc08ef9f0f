#include "server/web/web_listener.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include <stdexcept>

#include "platform/http/url_form.h"
#include "server/request_error.h"

namespace server {
namespace {

/// A connection holds a worker while it is open, so there are enough to go round the slow ones.
constexpr int kWorkers = 32;

void Respond(const platform::HttpResponse& reply, httplib::Response& response) {
  response.status = reply.status;
  // Not a text type, which httplib would compress at great cost for a few bytes.
  response.set_content(reply.body, "application/octet-stream");
}

platform::HttpResponse AnswerPost(WebService& service, const httplib::Request& incoming,
                                  const httplib::ContentReader& read) {
  platform::HttpRequest request{.method = platform::HttpMethod::Post,
                                .url = incoming.path,
                                .headers = {{"Content-Type", incoming.get_header_value("Content-Type")}}};
  // Without the header httplib hands over the raw bytes. Its own form parser rejects the log upload.
  const_cast<httplib::Request&>(incoming).headers.erase("Content-Type");

  const bool whole = read([&request](const char* bytes, std::size_t count) {
    request.body.append(bytes, count);
    return request.body.size() <= WebService::kMaxRequestBytes;
  });
  if (whole) return service.Handle(request);
  if (request.body.size() > WebService::kMaxRequestBytes)
    return {RequestError::kTooLarge, "the body is too large"};
  return {RequestError::kMalformed, "the body is cut short"};
}

/// The path with its query, which httplib takes apart.
std::string UrlOf(const httplib::Request& incoming) {
  if (incoming.params.empty()) return incoming.path;
  return incoming.path + "?" + platform::EncodeUrlForm({incoming.params.begin(), incoming.params.end()});
}

/// Answers all but POST before httplib reads a body, which it would do without a limit.
httplib::Server::HandlerResponse AnswerWithoutBody(WebService& service, const httplib::Request& incoming,
                                                   httplib::Response& response) {
  const bool routable = incoming.path.find_first_of("\r\n") == std::string::npos;
  if (incoming.method == "POST" && routable) return httplib::Server::HandlerResponse::Unhandled;
  Respond(incoming.method == "GET" ? service.Handle({.url = UrlOf(incoming)})
                                   : platform::HttpResponse{RequestError::kWrongMethod, "use GET or POST"},
          response);
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

WebListener::WebListener(WebService& service, const std::string& address, int port)
    : server_(std::make_unique<httplib::Server>()), port_(port) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_keep_alive_max_count(1);
  server_->set_tcp_nodelay(true);
  server_->set_pre_routing_handler([&service](const httplib::Request& incoming, httplib::Response& response) {
    return AnswerWithoutBody(service, incoming, response);
  });
  server_->Post(".*", [&service](const httplib::Request& incoming, httplib::Response& response,
                                 const httplib::ContentReader& read) {
    Respond(AnswerPost(service, incoming, read), response);
  });

  Bind(address);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // Until then `stop` would do nothing.
}

WebListener::~WebListener() {
  server_->stop();
  thread_.join();
}

void WebListener::Bind(const std::string& address) {
  // httplib's own options would let a second server share the port.
  const auto listening = std::make_shared<int>(-1);
  server_->set_socket_options([listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    *listening = socket;
  });

  const int wanted = port_;
  if (wanted == 0) port_ = server_->bind_to_any_port(address);
  if (wanted == 0 ? port_ < 0 : !server_->bind_to_port(address, wanted)) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, wanted));
  }
  listen(*listening, SOMAXCONN);  // httplib queues 5 connections; the sixth would wait a second.
}

}  // namespace server
