/*
 * Checks an uploaded log, writes it under a name made from the clock and a counter, then deletes
 * the oldest files beyond the limit.
 */
#include "server/logs/log_host.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/base/files.h"
#include "platform/http/multipart.h"
#include "server/request_error.h"

namespace server {

void LogHost::Receive(const platform::HttpRequest& request, const std::string& address) {
  if (request.body.size() > kMaxBytes) throw RequestError(RequestError::kTooLarge, "the log is too large");
  // A log refused for its size has not used up any of the address's share.
  if (!uploads_.Spend(address))
    throw RequestError(RequestError::kTooMany, "too many logs from your address; try again later");
  const auto log = platform::FindFormField(request, "file");
  Require(log.has_value(), "the form field \"file\" is missing");

  const std::scoped_lock lock(writing_);
  // The time leads the name, so names sort by age; the counter separates logs of the same second.
  const std::string path =
      fmt::format("{}/{}-{:06}.txt", folder_, clock_.Now().ToString("yyyyMMdd-HHmmss"), ++received_);
  if (std::string error; !platform::WriteFileSafely(path, *log, &error)) throw std::runtime_error(error);

  const std::vector<std::string> oldestFirst = platform::ListFiles(folder_);
  // With 52 files, indexes 0 and 1 are removed.
  for (std::size_t i = 0; i + kMaxFiles < oldestFirst.size(); ++i) {
    std::remove((folder_ + "/" + oldestFirst[i]).c_str());
  }
}

}  // namespace server
