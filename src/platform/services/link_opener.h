#pragma once

#include <memory>
#include <string>

namespace platform {

/// Opens web links outside the game: the app's `Service<LinkOpener>()`.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

/// In the machine's browser. Only http and https links are opened.
std::shared_ptr<LinkOpener> SystemLinkOpener();

}  // namespace platform
