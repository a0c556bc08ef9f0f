#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;  ///< http:// or https://; a server sees only the path.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeLimit = 0;                  ///< Seconds for the whole exchange; 0: none.
  double silenceLimit = 30;              ///< Seconds without a byte after which the exchange fails.
  std::size_t maxReplyBytes = 16 << 20;  ///< A longer reply is a failure.

  std::string_view Path() const;                         ///< Of `url`, without the query.
  std::string_view Header(std::string_view name) const;  ///< In any letter case; empty when absent.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no reply came.
  std::string body;
  std::string networkError;

  bool Ok() const { return networkError.empty() && status >= 200 && status < 300; }
  std::string ErrorText() const;  ///< Empty when `Ok`.
};

}  // namespace platform
