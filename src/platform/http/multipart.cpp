/*
 * Writes and reads multipart form bodies. SetFormField picks a boundary, names it in the
 * Content-Type header and wraps the value in it; FindFormField takes the boundary from that header
 * and walks the body from delimiter to delimiter.
 */
#include "platform/http/multipart.h"

#include <fmt/core.h>

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr std::size_t kMaxBoundaryLength = 70;

// Gives abc for both boundary=abc and boundary="abc"; an empty result means the request is no
// multipart form.
std::string_view BoundaryOf(std::string_view contentType) {
  constexpr std::string_view kKey = "boundary=";
  const std::size_t at = contentType.find(kKey);
  if (!contentType.starts_with("multipart/form-data") || at == contentType.npos) return {};
  std::string_view boundary = contentType.substr(at + kKey.size());
  if (boundary.starts_with('"')) boundary.remove_prefix(1);
  return boundary.substr(0, boundary.find_first_of("\";"));
}

}  // namespace

void SetFormField(HttpRequest& request, std::string_view name, std::string_view value) {
  std::string boundary = "velto-form";
  // A value that contains "velto-form" gets "velto-form-0", then "velto-form-1", until the
  // boundary no longer occurs in it.
  for (int attempt = 0; Contains(value, boundary); ++attempt)
    boundary = fmt::format("velto-form-{}", attempt);

  request.method = HttpMethod::Post;
  request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
  request.body =
      fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"\r\n\r\n{2}\r\n--{0}--\r\n", boundary,
                  name, value);
}

std::optional<std::string_view> FindFormField(const HttpRequest& request, std::string_view name) {
  const std::string_view boundary = BoundaryOf(request.Header("Content-Type"));
  if (boundary.empty() || boundary.size() > kMaxBoundaryLength) return {};
  const std::string delimiter = fmt::format("\r\n--{}", boundary);
  // The leading space keeps filename="x" from matching the field x.
  const std::string wanted = fmt::format(" name=\"{}\"", name);

  const std::string_view body = request.body;
  // The first delimiter may open the body, with no line break before it.
  std::size_t start = body.find(delimiter.substr(2));
  while (start != body.npos) {
    const std::size_t end = body.find(delimiter, start + 1);
    // No further delimiter: the closing one was reached, or the body is cut short.
    if (end == body.npos) break;
    const std::string_view section = body.substr(start, end - start);
    const std::size_t blankLine = section.find("\r\n\r\n");
    if (blankLine != section.npos && Contains(section.substr(0, blankLine), wanted)) {
      return section.substr(blankLine + 4);
    }
    start = end;
  }
  return {};
}

}  // namespace platform
