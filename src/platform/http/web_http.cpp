#include "platform/http/web_http.h"

#include <dlfcn.h>

#include <future>

#include "platform/base/build_info.h"

namespace platform {
namespace {

/// The library's maker, or why there is none. It stays loaded for the rest of the process.
struct WebHttpLibrary {
  WebHttpMaker make = nullptr;
  std::string problem;
};

WebHttpLibrary Load() {
  const std::string file = BuildFolder() + "/libvelto-curl.so";
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return {.problem = std::string("The game cannot load its web library: ") + dlerror()};
  const auto make = reinterpret_cast<WebHttpMaker>(dlsym(library, kWebHttpMaker));
  if (!make) return {.problem = "The game's web library " + file + " is not the one it was built with"};
  return {.make = make};
}

/// Started by the first transport that is made.
const std::shared_future<WebHttpLibrary>& Loading() {
  static const std::shared_future<WebHttpLibrary> loading = std::async(std::launch::async, Load).share();
  return loading;
}

class RefusedTransfer : public HttpTransfer {
 public:
  explicit RefusedTransfer(std::string problem) { response_.networkError = std::move(problem); }
  bool Poll() override { return true; }
  float Progress() const override { return 0; }
};

class WebHttp : public HttpTransport {
 public:
  WebHttp() { Loading(); }

  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
    if (!loaded_) {
      const WebHttpLibrary& library = Loading().get();
      if (!library.make) return std::make_unique<RefusedTransfer>(library.problem);
      loaded_.reset(library.make());
    }
    return loaded_->Start(std::move(request));
  }

 private:
  std::unique_ptr<HttpTransport> loaded_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeWebHttp() { return std::make_unique<WebHttp>(); }

}  // namespace platform
