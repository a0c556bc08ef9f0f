/*
 * Runs content fetches and uploads as tasks that the caller polls until they return true. The
 * `SendRequest` overloads only choose the address and the kind of task; the task starts its first
 * transfer in its constructor. A network error ends a task with `Error()` set and no callback,
 * while a refusing HTTP status reaches the callback as a failure.
 */
#include "devtools/content/editor_network_main.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/http/url_form.h"

namespace Utility::EditorNetworking {
namespace {

constexpr std::string_view kWho = "<EditorNetworkMain>";

/// The length of the UTF-8 sequence that starts with `lead`; a stray byte counts alone.
std::size_t SequenceLength(unsigned char lead) {
  // For example, 0xE2 gives 3 and 0xD0 gives 2, while a continuation byte such as 0x80, or
  // anything from 0xF8 up, gives 1.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

/// Where the `count`-th character after `from` begins, or the text's size.
std::size_t Advance(std::string_view text, std::size_t from, int count) {
  for (int i = 0; i < count && from < text.size(); ++i) {
    // Without the cap, a text that breaks off inside a character would carry `from` past the end,
    // and `split_string` would miss its stop at exactly `str.size()`.
    from = std::min(text.size(), from + SequenceLength(static_cast<unsigned char>(text[from])));
  }
  return from;
}

// The text that a failed fetch hands to its callback; a status not listed comes as its digits, so
// 418 gives "418".
std::string StatusName(int status) {
  switch (status) {
    case 400:
      return "BadRequest";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "NotFound";
    case 405:
      return "MethodNotAllowed";
    case 413:
      return "RequestEntityTooLarge";
    case 500:
      return "InternalServerError";
    case 502:
      return "BadGateway";
    case 503:
      return "ServiceUnavailable";
    default:
      return std::to_string(status);
  }
}

class FetchTask : public ContentTask {
 public:
  FetchTask(platform::HttpTransport& client, std::string url, EditorNetworkMain::ResponseAction done)
      : url_(std::move(url)), done_(std::move(done)) {
    platform::LogDebug(fmt::format("{} (SendGetRequest), Url:{}", kWho, url_));
    transfer_ = client.Start({.url = url_});
  }

  bool Poll() override {
    // A poll after the end returns true again without a second callback.
    if (!transfer_) return true;
    if (!transfer_->Poll()) return false;
    // Copied, because the transfer is released before the response is used. With `transfer_`
    // already empty, the task counts as ended while the callback runs.
    const platform::HttpResponse response = transfer_->Response();
    transfer_.reset();
    if (!response.networkError.empty()) {
      error_ = response.networkError;
      return true;
    }
    if (response.Ok()) {
      done_(true, response.body);
    } else {
      platform::LogError(fmt::format("{} status {}", kWho, response.status));
      done_(false, StatusName(response.status));
    }
    platform::LogDebug(fmt::format("{} (SendGetRequestFinished), Url:{}", kWho, url_));
    return true;
  }

 private:
  std::string url_;
  EditorNetworkMain::ResponseAction done_;
  std::unique_ptr<platform::HttpTransfer> transfer_;
};

// Sends the pieces strictly one after another: each request starts only when the one before has
// been answered.
class UploadTask : public ContentTask {
 public:
  UploadTask(platform::HttpTransport& client, const std::string& key, const std::string& data,
             std::string url, EditorNetworkMain::ResponseAction done)
      : client_(client), group_(key, data), url_(std::move(url)), done_(std::move(done)) {
    platform::LogDebug(fmt::format("{} (SendRequest) data: {}, Url:{}", kWho, data, url_));
    // Built now because the whole text is not kept, only its pieces.
    finishedLine_ = fmt::format("{} (RequestFinished) data: {}, Url: {}", kWho, data, url_);
    SendNext();
  }

  bool Poll() override {
    // A loop, so that several pieces can go out in one poll when their transfers complete at once.
    while (transfer_ && transfer_->Poll()) {
      // The response may live inside the transfer, so it is read before `reset` or `SendNext`
      // drops that transfer.
      const platform::HttpResponse& response = transfer_->Response();
      if (!response.networkError.empty()) {
        error_ = response.networkError;
        transfer_.reset();
        return true;
      }
      if (!response.Ok()) {
        platform::LogError(fmt::format("{} status {}", kWho, response.status));
        // A refused piece does not stop the upload: the rest are still sent, and the final
        // callback reports false.
        allDelivered_ = false;
      }
      SendNext();
    }
    return !transfer_;
  }

 private:
  void SendNext() {
    transfer_.reset();
    // There is at least one piece, even for an empty text, so the constructor's call always sends
    // a request and the callback waits for a later `Poll`.
    if (next_ == group_.data.size()) {
      platform::LogDebug(finishedLine_);
      done_(allDelivered_, "");
      return;
    }
    platform::HttpRequest request{.url = url_};
    // The field name carries the piece's place, counted from 0: 2500 characters under "key" go out
    // as "key:0" and "key:1" with 1000 each and "key:2" with 500.
    platform::SetUrlForm(request, {{fmt::format("{}:{}", group_.id, next_), group_.data[next_]}});
    ++next_;
    transfer_ = client_.Start(std::move(request));
  }

  // Held by reference and used for each piece, so the transport must outlive the task.
  platform::HttpTransport& client_;
  EditorNetworkMain::SendingGroup group_;
  std::string url_;
  EditorNetworkMain::ResponseAction done_;
  std::string finishedLine_;
  std::size_t next_ = 0;
  bool allDelivered_ = true;
  std::unique_ptr<platform::HttpTransfer> transfer_;
};

}  // namespace

std::vector<std::string> EditorNetworkMain::SendingGroup::split_string(std::string_view str, int interval) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = Advance(str, at, interval);
    // Leaving here lets the last piece be added below even when it is full: 2000 characters at an
    // interval of 1000 give two pieces and no empty third. `interval` must be positive, or `at`
    // would never move on through a text that is not empty.
    if (end == str.size()) break;
    pieces.emplace_back(str.substr(at, end - at));
    at = end;
  }
  pieces.emplace_back(str.substr(at));
  return pieces;
}

// The paths are joined straight onto `host`, which therefore should not end in a slash.
EditorNetworkMain::EditorNetworkMain(platform::HttpTransport& client, std::string_view host)
    : client_(client),
      defaultGetUrl_(fmt::format("{}/server/content_data/geter", host)),
      defaultPostUrl_(fmt::format("{}/server/content_data/saver", host)) {}

std::unique_ptr<ContentTask> EditorNetworkMain::SendRequest(const std::string& key,
                                                            ResponseAction responseAction) {
  return SendRequest(key, std::move(responseAction), defaultGetUrl_);
}

std::unique_ptr<ContentTask> EditorNetworkMain::SendRequest(const std::string& /*key*/,
                                                            ResponseAction responseAction,
                                                            const std::string& url) {
  return std::make_unique<FetchTask>(client_, url, std::move(responseAction));
}

std::unique_ptr<ContentTask> EditorNetworkMain::SendRequest(const std::string& key, const std::string& data,
                                                            ResponseAction responseAction) {
  return SendRequest(key, data, std::move(responseAction), defaultPostUrl_);
}

std::unique_ptr<ContentTask> EditorNetworkMain::SendRequest(const std::string& key, const std::string& data,
                                                            ResponseAction responseAction,
                                                            const std::string& url) {
  return std::make_unique<UploadTask>(client_, key, data, url, std::move(responseAction));
}

}  // namespace Utility::EditorNetworking
