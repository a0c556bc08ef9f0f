#include "platform/http/web_http.h"

#include <dlfcn.h>

#include <chrono>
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

/// What the library made, shared by a transport and its transfers, so that either may go first.
using LoadedTransport = std::shared_ptr<std::unique_ptr<HttpTransport>>;

/// A request made before the library is in goes out at the first look after it is.
class WaitingTransfer : public HttpTransfer {
 public:
  WaitingTransfer(LoadedTransport transport, HttpRequest request)
      : transport_(std::move(transport)), request_(std::move(request)) {}

  bool Poll() override {
    if (!started_) {
      if (Loading().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
      if (!Start()) return true;
    }
    const bool done = started_->Poll();
    if (done) response_ = started_->Response();
    return done;
  }

  float Progress() const override { return started_ ? started_->Progress() : 0; }

 private:
  bool Start() {
    const WebHttpLibrary& library = Loading().get();
    if (!library.make) {
      response_.networkError = library.problem;
      return false;
    }
    if (!*transport_) transport_->reset(library.make());
    started_ = (*transport_)->Start(std::move(request_));
    return true;
  }

  LoadedTransport transport_;
  HttpRequest request_;
  std::unique_ptr<HttpTransfer> started_;
};

class WebHttp : public HttpTransport {
 public:
  WebHttp() { Loading(); }

  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
    return std::make_unique<WaitingTransfer>(loaded_, std::move(request));
  }

 private:
  LoadedTransport loaded_ = std::make_shared<std::unique_ptr<HttpTransport>>();
};

}  // namespace

std::unique_ptr<HttpTransport> MakeWebHttp() { return std::make_unique<WebHttp>(); }

}  // namespace platform
