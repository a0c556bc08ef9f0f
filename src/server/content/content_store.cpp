/*
 * Looks a file up in each folder in turn and returns the first one it can read.
 */
#include "server/content/content_store.h"

#include "platform/base/files.h"
#include "server/request_error.h"

namespace server {

std::string ContentStore::Read(std::string_view name) const {
  // Comes first, so that no refused name reaches the disk.
  Require(platform::IsSafeRelativePath(name), "not a file name");
  for (const std::string& folder : folders_) {
    if (auto bytes = platform::ReadFile(folder + "/" + std::string(name))) return std::move(*bytes);
  }
  throw RequestError(RequestError::kNotFound, "no such file");
}

}  // namespace server
