/*
 * Speaks HTTP/1.1 over plain sockets without blocking the caller. A transfer starts a detached
 * thread, where an Exchange connects, sends and receives in turn and leaves its result in a Shared
 * block that both sides own. Poll and Progress only look at that block. Destroying the transfer
 * sets `given`, which the thread notices when it next waits on its socket, so nobody has to join
 * it. Failures travel as `networkError` texts inside the response.
 */
#include "platform/http/plain_http.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/text.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The same failures read as they do over HTTPS.
constexpr const char* kRefused = "Couldn't connect to server";
constexpr const char* kTimedOut = "Timeout was reached";
constexpr const char* kCutShort = "Failure when receiving data from the peer";
constexpr const char* kWeird = "Weird server reply";
constexpr const char* kTooLarge = "The reply is too large";
constexpr double kCancelLook = 0.05;  ///< How often a waiting exchange looks whether it was given up.

/// "http://host[:port]/path?query", split.
struct Address {
  // The port stays text because getaddrinfo takes it so; `target` begins with a slash.
  std::string host, port, target;
};

std::optional<Address> AddressOf(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  url.remove_prefix(kScheme.size());
  // With no path or query the search gives npos, and the minimum turns that into the end of the
  // text.
  const std::size_t slash = std::min(url.find_first_of("/?"), url.size());
  const std::string_view authority = url.substr(0, slash);
  std::string target(url.substr(slash));
  if (target.empty() || target[0] != '/') target.insert(0, "/");
  const std::size_t colon = authority.rfind(':');
  if (authority.empty() || colon == 0) return std::nullopt;
  if (colon == authority.npos) return Address{std::string(authority), "80", target};
  return Address{std::string(authority.substr(0, colon)), std::string(authority.substr(colon + 1)), target};
}

/// A reply's head: its status and how its body ends.
struct Head {
  int status = 0;
  // No value means that no length was stated, which differs from 0: a length of 0 completes the
  // reply at once, while a missing one, without chunks, means reading until the server closes.
  std::optional<std::size_t> length;
  bool chunked = false;
};

std::optional<Head> ReadHead(std::string_view head) {
  const std::vector<std::string> lines = Split(std::string(head), '\n');
  // "HTTP/1.1 200" has 12 characters, and its code starts at index 9.
  if (lines.empty() || !lines[0].starts_with("HTTP/1.") || lines[0].size() < 12) return std::nullopt;
  Head read;
  const char* code = lines[0].data() + 9;
  if (std::from_chars(code, code + 3, read.status).ec != std::errc() || read.status < 100)
    return std::nullopt;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t colon = lines[i].find(':');
    if (colon == std::string::npos) continue;
    const std::string name = ToLower(Trim(lines[i].substr(0, colon)));
    const std::string value = ToLower(Trim(lines[i].substr(colon + 1)));
    if (name == "content-length") {
      std::size_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      // A length such as "12abc" fails the whole head, since a misread length would end the body
      // in the wrong place.
      if (error != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
      read.length = length;
    } else if (name == "transfer-encoding") {
      read.chunked = value.find("chunked") != std::string::npos;
    }
  }
  return read;
}

/// A chunked body, whole, or none while it is not.
std::optional<std::string> Unchunked(std::string_view raw) {
  // Each call decodes from the start. "4\r\nWiki\r\n" gives none, as the next size line is still
  // to come; with "0\r\n" after it the result is "Wiki".
  std::string body;
  while (true) {
    const std::size_t line = raw.find("\r\n");
    if (line == raw.npos) return std::nullopt;
    std::size_t size = 0;
    // Sizes are hexadecimal, so "1a" means 26 bytes. Parsing stops at the first other character,
    // which passes over an extension after a semicolon.
    const auto [end, error] = std::from_chars(raw.data(), raw.data() + line, size, 16);
    if (error != std::errc() || end == raw.data()) return std::nullopt;
    raw.remove_prefix(line + 2);
    // Size 0 marks the last chunk; trailer lines after it are not waited for.
    if (size == 0) return body;
    if (raw.size() < size + 2) return std::nullopt;
    body.append(raw.substr(0, size));
    raw.remove_prefix(size + 2);
  }
}

/// What an exchange's thread and its transfer share: the thread may outlive the transfer.
struct Shared {
  // Guards the two counts and the response. The flags are atomic, so they can be read without it.
  std::mutex mutex;
  std::size_t received = 0, expected = 0;  ///< Of the body, for the progress.
  HttpResponse response;
  std::atomic<bool> done = false, given = false;
};

// Carries one request from its address to its reply, blocking its thread meanwhile. It holds
// references, so the Shared block and the request must outlive it.
class Exchange {
 public:
  Exchange(Shared& shared, const HttpRequest& request)
      : shared_(shared), request_(request), began_(Clock::now()) {}
  ~Exchange() {
    if (socket_ >= 0) close(socket_);
  }

  HttpResponse Run() {
    const std::optional<Address> address = AddressOf(request_.url);
    if (!address) return Failed("Unsupported protocol");
    // Connect returns null on success, otherwise the text of the failure.
    if (const char* problem = Connect(*address)) return Failed(problem);
    if (!Send(Request(*address))) return Failed("Failure when sending data to the peer");
    return Receive();
  }

 private:
  static HttpResponse Failed(std::string why) { return {.networkError = std::move(why)}; }

  std::string Request(const Address& address) const {
    // "Connection: close" asks the server to hang up after its reply, which is what ends a body of
    // no stated length.
    std::string text = std::string(request_.method == HttpMethod::Post ? "POST " : "GET ") + address.target +
                       " HTTP/1.1\r\nHost: " + address.host + ":" + address.port +
                       "\r\nConnection: close\r\n";
    for (const auto& [name, value] : request_.headers) {
      const std::string lower = ToLower(name);
      // Host, Connection and Content-Length are written here, so the caller's own would be
      // duplicates. A line break inside a name or value would begin another header line.
      if ((name + value).find_first_of("\r\n") != std::string::npos || lower == "host" ||
          lower == "content-length" || lower == "connection")
        continue;
      text += name + ": " + value + "\r\n";
    }
    if (request_.method == HttpMethod::Post)
      text += "Content-Length: " + std::to_string(request_.body.size()) + "\r\n";
    text += "\r\n";
    if (request_.method == HttpMethod::Post) text += request_.body;
    return text;
  }

  /// Seconds left to wait for the socket, at most the silence and what the whole exchange has left.
  std::optional<double> Allowed(Clock::time_point quietSince) const {
    const auto since = [](Clock::time_point from) {
      return std::chrono::duration<double>(Clock::now() - from).count();
    };
    // With a silence limit of 10 s and 4 s of quiet, 6 are left; if a time limit of 30 s has run
    // for 25, the answer is 5.
    double left = request_.silenceLimit - since(quietSince);
    if (request_.timeLimit > 0) left = std::min(left, request_.timeLimit - since(began_));
    if (left <= 0) return std::nullopt;
    return left;
  }

  /// Waits until the socket is ready for `events`: false once the time is up or the exchange was given up.
  bool Wait(short events, Clock::time_point quietSince) {
    // Sleeps in slices of at most 50 ms, so that a transfer given up ends its thread soon, even
    // under a long limit.
    while (!shared_.given) {
      const std::optional<double> left = Allowed(quietSince);
      if (!left) return false;
      pollfd ready{.fd = socket_, .events = events};
      // Rounded up, because 0.4 ms cut down to 0 would make poll return at once and the loop spin.
      const int milliseconds = static_cast<int>(std::ceil(std::min(*left, kCancelLook) * 1000));
      // poll reports errors and hang-ups here too, so true only means that the next socket call
      // will tell the outcome.
      if (poll(&ready, 1, milliseconds) > 0) return true;
    }
    return false;
  }

  const char* Connect(const Address& address) {
    addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found) != 0 || !found)
      return "Couldn't resolve host name";
    // Frees the address list on every way out.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, &freeaddrinfo);
    socket_ = socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (socket_ < 0) return kRefused;
    // A non-blocking connect normally reports EINPROGRESS; the outcome follows once the socket
    // turns writable.
    if (connect(socket_, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) return kRefused;
    // Silence counts from the start of the exchange, so the name lookup uses up part of the limit.
    if (!Wait(POLLOUT, began_)) return kTimedOut;
    int problem = 0;
    socklen_t size = sizeof problem;
    // A failed connection makes the socket writable as well; SO_ERROR tells the two apart.
    if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &problem, &size) != 0 || problem != 0) return kRefused;
    return nullptr;
  }

  bool Send(std::string_view text) {
    Clock::time_point quietSince = Clock::now();
    while (!text.empty()) {
      if (!Wait(POLLOUT, quietSince)) return false;
      // May take only part of the text. MSG_NOSIGNAL turns a closed connection into an error
      // instead of a SIGPIPE, which by default ends the process.
      const ssize_t sent = send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
      if (sent > 0) {
        text.remove_prefix(static_cast<std::size_t>(sent));
        quietSince = Clock::now();
      }
    }
    return true;
  }

  HttpResponse Receive() {
    std::string raw;
    std::optional<Head> head;
    std::size_t bodyAt = 0;
    Clock::time_point quietSince = Clock::now();
    while (true) {
      // Comes before the wait: the body may have arrived together with its head, or be empty, and
      // then no further bytes need follow.
      if (head) {
        if (const std::optional<HttpResponse> whole = Whole(*head, std::string_view(raw).substr(bodyAt)))
          return *whole;
      }
      if (!Wait(POLLIN, quietSince)) return Failed(kTimedOut);
      char bytes[16384];
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (count <= 0) {
        // The server closed: that ends a body of no stated length, and cuts any other short.
        if (head && !head->length && !head->chunked)
          return {.status = head->status, .body = raw.substr(bodyAt)};
        return Failed(head || !raw.empty() ? kCutShort : "Empty reply from server");
      }
      raw.append(bytes, static_cast<std::size_t>(count));
      quietSince = Clock::now();
      if (!head) {
        // Searches all the bytes so far, so a blank line split between two reads is still found.
        const std::size_t end = raw.find("\r\n\r\n");
        if (end == raw.npos) {
          if (raw.size() > kMaxHead) return Failed(kWeird);
          continue;
        }
        head = ReadHead(std::string_view(raw).substr(0, end));
        if (!head) return Failed(kWeird);
        // An offset rather than a view, because `raw` may move in memory as it grows.
        bodyAt = end + 4;
      }
      // Stops an oversized reply while it is still arriving. This counts raw bytes, chunk lines
      // included, hence the extra room; Whole applies the exact limit to the unpacked body.
      if (raw.size() - bodyAt > request_.maxReplyBytes + kChunkingRoom) return Failed(kTooLarge);
      Note(raw.size() - bodyAt, head->length.value_or(0));
    }
  }

  /// The reply, once its body is all in.
  std::optional<HttpResponse> Whole(const Head& head, std::string_view body) const {
    std::optional<std::string> whole;
    // Chunks take precedence over a stated length, which would not describe the unpacked body.
    if (head.chunked) {
      whole = Unchunked(body);
    } else if (head.length && body.size() >= *head.length) {
      // Bytes beyond the stated length are dropped.
      whole = std::string(body.substr(0, *head.length));
    }
    if (!whole) return std::nullopt;
    if (whole->size() > request_.maxReplyBytes) return Failed(kTooLarge);
    return HttpResponse{.status = head.status, .body = std::move(*whole)};
  }

  void Note(std::size_t received, std::size_t expected) {
    const std::lock_guard lock(shared_.mutex);
    shared_.received = received;
    shared_.expected = expected;
  }

  static constexpr std::size_t kMaxHead = 64 << 10;
  static constexpr std::size_t kChunkingRoom = 64 << 10;  ///< What the chunks' own lines may add.

  Shared& shared_;
  const HttpRequest& request_;
  Clock::time_point began_;
  int socket_ = -1;
};

class PlainTransfer : public HttpTransfer {
 public:
  explicit PlainTransfer(HttpRequest request) {
    // The thread owns the request and a share of the block, so it needs nothing from the transfer.
    // The block exists by now, since member initialisers run before this body.
    std::thread([shared = shared_, request = std::move(request)] {
      // The Exchange is a temporary, so its socket is closed before the response is published.
      HttpResponse response = Exchange(*shared, request).Run();
      const std::lock_guard lock(shared->mutex);
      // The response goes in before `done` is set, because Poll tests the flag without the lock
      // and copies the response right after.
      shared->response = std::move(response);
      shared->done = true;
    }).detach();
  }
  PlainTransfer(const PlainTransfer&) = delete;
  ~PlainTransfer() override { shared_->given = true; }

  bool Poll() override {
    if (!shared_->done) return false;
    const std::lock_guard lock(shared_->mutex);
    response_ = shared_->response;
    return true;
  }

  float Progress() const override {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->done) return 1;
    // 300 of 1200 bytes give 0.25. Without a stated length this stays 0 until the end.
    return shared_->expected > 0
               ? std::min(1.0f, static_cast<float>(shared_->received) / static_cast<float>(shared_->expected))
               : 0;
  }

 private:
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

class PlainHttp : public HttpTransport {
 public:
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
    return std::make_unique<PlainTransfer>(std::move(request));
  }
};

}  // namespace

std::unique_ptr<HttpTransport> MakePlainHttp() { return std::make_unique<PlainHttp>(); }

}  // namespace platform
