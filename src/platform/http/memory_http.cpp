/*
 * Stands in for a web server by passing requests to a function. Start copies the delay, the fault
 * and the handler into a transfer, so later changes to the transport touch only later requests.
 * Poll compares the clock with the delay and produces the response once, on the call that ends the
 * transfer.
 */
#include "platform/http/memory_http.h"

#include <algorithm>

#include "platform/base/text.h"

namespace platform {
namespace {

class MemoryTransfer : public HttpTransfer {
 public:
  // `request` is moved from last; the delay and the fault still need its path.
  MemoryTransfer(const Clock& clock, const MemoryHttp& line, HttpRequest request)
      : clock_(clock),
        started_(clock.Seconds()),
        delay_(Contains(request.Path(), line.delayPath) ? line.delay : 0),
        handler_(line.handler),
        fault_(Contains(request.Path(), line.faultPath) ? line.fault : HttpFault::None),
        request_(std::move(request)) {
    if (!handler_) fault_ = HttpFault::Refuse;
  }

  bool Poll() override {
    if (done_) return true;
    const double limit = request_.timeLimit > 0 ? request_.timeLimit : request_.silenceLimit;
    // With a limit of 3 s, a delay of 5 fails at second 3 and the handler is not called; a delay
    // of 2 answers at second 2.
    const bool tooSlow = fault_ == HttpFault::Stall || delay_ > limit;
    if (Elapsed() < (tooSlow ? limit : delay_)) return false;
    response_ = tooSlow ? HttpResponse{.networkError = "Timeout was reached"} : Answer();
    if (response_.body.size() > request_.maxReplyBytes)
      response_ = {.networkError = "The reply is too large"};
    return done_ = true;
  }

  float Progress() const override {
    if (done_) return 1;
    if (fault_ == HttpFault::Stall || delay_ <= 0) return 0;
    return static_cast<float>(std::min(Elapsed() / delay_, 1.0));
  }

 private:
  double Elapsed() const { return clock_.Seconds() - started_; }

  HttpResponse Answer() const {
    if (fault_ == HttpFault::Refuse) return {.networkError = "Couldn't connect to server"};
    if (fault_ == HttpFault::Empty) return {200};
    if (fault_ == HttpFault::Garbage) return {200, "\xFF\xFE{\"<html>\x01:~[\n\xC3"};
    if (fault_ == HttpFault::ErrorStatus) return {500, "Internal Server Error"};
    HttpResponse response = handler_(request_);
    // The handler has already run, so its effects stay; 9 bytes become 4.
    if (fault_ == HttpFault::Truncate) response.body.resize(response.body.size() / 2);
    return response;
  }

  const Clock& clock_;
  double started_;
  double delay_;
  MemoryHttp::Handler handler_;
  HttpFault fault_;
  HttpRequest request_;
  bool done_ = false;
};

}  // namespace

std::unique_ptr<HttpTransfer> MemoryHttp::Start(HttpRequest request) {
  return std::make_unique<MemoryTransfer>(clock_, *this, std::move(request));
}

}  // namespace platform
