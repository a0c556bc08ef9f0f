#include "platform/http/web_http.h"

#include <dlfcn.h>

#include <chrono>
#include <future>

#include "platform/base/build_info.h"
#include "platform/http/plain_http.h"

namespace platform {
namespace {

/// The secure library's maker, or why there is none. It stays loaded for the rest of the process.
struct SecureLibrary {
  HttpMaker make = nullptr;
  std::string problem;
};

SecureLibrary Load() {
  const std::string file = BuildFolder() + "/libvelto-curl.so";
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return {.problem = std::string("The game cannot load its web library: ") + dlerror()};
  const auto make = reinterpret_cast<HttpMaker>(dlsym(library, kSecureHttp));
  if (!make) return {.problem = "The game's web library " + file + " is not the one it was built with"};
  return {.make = make};
}

/// Started by the first secure request.
const std::shared_future<SecureLibrary>& Loading() {
  static const std::shared_future<SecureLibrary> loading = std::async(std::launch::async, Load).share();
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
    const SecureLibrary& library = Loading().get();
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
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
    if (!request.url.starts_with("https://")) return plain_->Start(std::move(request));
    return std::make_unique<WaitingTransfer>(secure_, std::move(request));
  }

 private:
  std::unique_ptr<HttpTransport> plain_ = MakePlainHttp();
  LoadedTransport secure_ = std::make_shared<std::unique_ptr<HttpTransport>>();
};

}  // namespace

std::unique_ptr<HttpTransport> MakeWebHttp() { return std::make_unique<WebHttp>(); }

}  // namespace platform
