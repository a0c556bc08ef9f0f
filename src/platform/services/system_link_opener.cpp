/*
 * Hands web links to SDL, which opens them outside the app. Text without a lower-case http or
 * https prefix is refused, and a refusal or a failed call leaves a log warning.
 */
#include <SDL.h>

#include "platform/base/log.h"
#include "platform/services/link_opener.h"

namespace platform {
namespace {

class BrowserLinks : public LinkOpener {
 public:
  void Open(const std::string& url) override {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
      return LogWarning("not a web link: " + url);
    if (SDL_OpenURL(url.c_str()) != 0)
      LogWarning(std::string("the link could not be opened: ") + SDL_GetError());
  }
};

}  // namespace

std::shared_ptr<LinkOpener> SystemLinkOpener() { return std::make_shared<BrowserLinks>(); }

}  // namespace platform
