/*
 * Runs HTTP exchanges through libcurl without blocking the caller. The transport makes one multi
 * handle at its first request and shares it with its transfers, so polling one moves them all on,
 * and a transfer may find itself finished by another's poll. Nothing advances between polls.
 * Destroying a transfer takes it out of the handle and so cancels it.
 */
#include <curl/curl.h>

#include <cmath>

#include "platform/http/web_http.h"

namespace platform {
namespace {

/// Shared by the transport and its transfers, so that either may go first.
using CurlMulti = std::shared_ptr<CURLM>;

class CurlTransfer : public HttpTransfer {
 public:
  CurlTransfer(CurlMulti multi, HttpRequest request)
      : multi_(std::move(multi)), request_(std::move(request)) {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Lets `Advance` get from curl's handle back to this object.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Else giving up would wait for a name look-up that hangs.
    SetLimits();
    SetContent();
    // A handle that was not added would never be reported as finished, so the transfer ends here.
    if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  // Curl holds this object's address, which a copy would not share.
  CurlTransfer(const CurlTransfer&) = delete;
  ~CurlTransfer() override {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // the handle refers to it.
    curl_multi_remove_handle(multi_.get(), easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool Poll() override {
    // Connecting, sending and receiving take a round each; a near server need not cost a frame for each.
    for (int round = 0, ready = 1; round < kRoundsPerPoll && ready > 0 && !done_; ++round) {
      Advance();
      // The wait of 0 ms only asks whether a socket is ready; when none is, the loop ends until
      // the next poll.
      curl_multi_wait(multi_.get(), nullptr, 0, 0, &ready);
    }
    return done_;
  }

  float Progress() const override {
    if (done_) return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl reports -1 for an unknown length, which counts as no progress until the end.
    return length > 0 ? static_cast<float>(response_.body.size()) / static_cast<float>(length) : 0;
  }

 private:
  static constexpr int kRoundsPerPoll = 4;

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }

  void SetLimits() {
    // Curl expects a long here, which lround returns: 1.5 seconds become 1500. A limit of 0 stays
    // 0, which means none.
    Set(CURLOPT_TIMEOUT_MS, std::lround(request_.timeLimit * 1000));
    Set(CURLOPT_CONNECTTIMEOUT_MS, std::lround(request_.silenceLimit * 1000));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the line above: less than a byte a second for this long is a failure. Curl
    // takes whole seconds, and rounding up keeps 0.4 from becoming 0, which would turn the check
    // off.
    Set(CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request_.silenceLimit)));
  }

  void SetContent() {
    // An empty value removes the header that curl adds to larger posts, and with it the wait for
    // the server's go-ahead.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
      const std::string line = name + ": " + value;
      // A line break would start another header, so such a header is left out and the request goes
      // without it.
      if (line.find_first_of("\r\n") == line.npos) headers_ = curl_slist_append(headers_, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers_);
    if (request_.method != HttpMethod::Post) return;
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    // Curl does not copy the body; it stays in `request_` as long as the handle. The size given
    // above lets it contain zero bytes.
    Set(CURLOPT_POSTFIELDS, request_.body.data());
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<CurlTransfer*>(context);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which `Finish` words
    // as too large. A reply of exactly the limit still passes.
    if (transfer.response_.body.size() + count > transfer.request_.maxReplyBytes) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  /// Moves every transfer of the transport on, not only this one.
  void Advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      void* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      // The message may be about another transfer, so its owner is told, not this one.
      static_cast<CurlTransfer*>(owner)->Finish(message->data.result);
    }
  }

  void Finish(CURLcode result) {
    done_ = true;
    if (result != CURLE_OK) {
      // Replaces the whole response, so a half-received body is dropped and the status is 0.
      response_ = {.networkError =
                       result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // Curl also counts a 404 as a success; `HttpResponse::Ok` judges the status.
    response_.status = static_cast<int>(status);
  }

  CurlMulti multi_;
  HttpRequest request_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  bool done_ = false;
};

class CurlHttp : public HttpTransport {
 public:
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      // Runs when the transport and its last transfer are both gone, so curl is not shut down
      // under a running transfer.
      multi_ = CurlMulti(curl_multi_init(), [](CURLM* multi) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
      });
    }
    return std::make_unique<CurlTransfer>(multi_, std::move(request));
  }

 private:
  CurlMulti multi_;
};

}  // namespace

}  // namespace platform

// Named by `kSecureHttp`.
extern "C" __attribute__((visibility("default"))) platform::HttpTransport* velto_secure_http();

// The caller owns the new transport.
platform::HttpTransport* velto_secure_http() { return new platform::CurlHttp(); }
