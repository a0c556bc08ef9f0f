#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Serves the versions file and the content bundles, from the first of its folders that holds the file.
class ContentStore {
 public:
  explicit ContentStore(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  /// Throws `RequestError` when there is no such file or the name would leave the folders.
  std::string Read(std::string_view name) const;

 private:
  std::vector<std::string> folders_;
};

}  // namespace server
