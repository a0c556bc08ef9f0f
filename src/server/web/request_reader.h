#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/http/http_message.h"

namespace server {

/// Reads one HTTP/1.1 request from the bytes of a connection, in whatever pieces they come. It holds no
/// more than the header limit and the declared body, so a client can make it wait but never grow.
class RequestReader {
 public:
  static constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

  enum class Progress { Reading, Complete, Failed };

  explicit RequestReader(std::size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

  /// Takes the next bytes. Those beyond the request are ignored: each connection carries one.
  Progress Feed(std::string_view bytes);
  /// The client closed its side. A request that is not complete by then has failed.
  Progress End();

  Progress State() const { return progress_; }
  bool HeadRead() const { return headRead_; }
  std::size_t BodyBytes() const { return bodyBytes_; }  ///< As the head declares.
  /// The client waits for a go-ahead before it sends the body; true once, when it should be given.
  bool TakeContinueRequest();
  const platform::HttpRequest& Request() const { return request_; }
  /// When failed: the status and the reason to answer with.
  const platform::HttpResponse& Failure() const { return failure_; }

 private:
  Progress Fail(int status, std::string reason);
  Progress ReadHead();
  Progress ReadRequestLine(std::string_view line);
  Progress ReadHeader(std::string_view line);
  Progress StartBody();

  std::size_t maxBodyBytes_;
  Progress progress_ = Progress::Reading;
  std::string head_;
  bool headRead_ = false;
  bool continueAsked_ = false;
  std::string method_;
  std::size_t bodyBytes_ = 0;
  platform::HttpRequest request_;
  platform::HttpResponse failure_;
};

}  // namespace server
