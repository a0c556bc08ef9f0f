/*
 * One thread polls a wake pipe, the listening socket and the connections still being read, and
 * feeds what arrives to each connection's reader. When a request is whole, its connection moves
 * into a queue from which a worker takes it, asks the service for a reply, sends that and closes
 * the socket. The reading thread itself answers connections that fail, run late or exceed the
 * limits. A connection is counted when it is accepted and stays counted through the queue until
 * `Close`, so the limits cover requests being answered as well as those being read.
 */
#include "server/web/web_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

namespace server {
namespace {

/// Workers only answer whole requests, so none waits on a slow client; enough that pages and saves go in
/// parallel.
constexpr int kWorkers = 32;
constexpr std::size_t kReadBytes = 64 * 1024;
constexpr int kServiceUnavailable = 503, kRequestTimeout = 408;

// Deadlines are points on the steady clock, so setting the system's time neither cuts a connection
// off nor keeps it alive.
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string_view Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case kRequestTimeout:
      return "Request Timeout";
    case 413:
      return "Content Too Large";
    case 429:
      return "Too Many Requests";
    case kServiceUnavailable:
      return "Service Unavailable";
    // The number carries the meaning, so a status without words of its own still makes a valid
    // line: 500 goes out as "HTTP/1.1 500 Error".
    default:
      return "Error";
  }
}

std::string Reply(const platform::HttpResponse& response) {
  // Not a text type, so that no client tries to convert it.
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\nConnection: "
      "close\r\n\r\n{}",
      response.status, Reason(response.status), response.body.size(), response.body);
}

// The text is the key under which connections are counted. It leaves out the port, so that several
// connections from one host share a count.
std::string AddressOf(const sockaddr_storage& peer) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* host = peer.ss_family == AF_INET6
                         ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                         : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
  inet_ntop(peer.ss_family, host, text.data(), text.size());
  return text.data();
}

/// Sends all of `bytes` by `deadline`, waiting for a slow reader no longer than that.
bool SendAll(int socket, std::string_view bytes, double deadline) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a client that has gone into an error; the signal sent
    // otherwise would by default end the process. The send comes before the look at the deadline,
    // so a deadline that has already passed still sends what the socket's buffer takes without
    // waiting.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
    const double left = deadline - Seconds();
    pollfd writable{.fd = socket, .events = POLLOUT};
    // The added millisecond makes up for the truncation: with 0.0004 s left the wait is 1 ms and
    // not 0, which would spin until the deadline.
    if (left <= 0 || poll(&writable, 1, static_cast<int>(left * 1000) + 1) < 0) return false;
  }
  return true;
}

}  // namespace

WebListener::WebListener(WebService& service, const std::string& address, int port, const WebLimits& limits)
    : service_(service), limits_(limits), port_(port) {
  Bind(address);
  // The pipe must not block, because `Read` drains it until a read fails.
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  reader_ = std::thread([this] { Read(); });
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Answer(); });
}

WebListener::~WebListener() {
  {
    // The flag is set under the lock that workers hold while they test it, so none can go to sleep
    // between its test and the notification and miss both.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  (void)!write(wake_[1], "x", 1);
  reader_.join();
  // Workers leave only once the queue is empty, so requests that were already whole still get
  // their replies. The reader is joined first, which means that nothing is added to the queue
  // meanwhile.
  for (std::thread& worker : workers_) worker.join();
  // With the reading thread gone the map may be touched here. Requests still incomplete are
  // dropped without a reply.
  for (auto& [socket, connection] : reading_) close(socket);
  close(listening_);
  close(wake_[0]);
  close(wake_[1]);
}

void WebListener::Bind(const std::string& address) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port_);
  if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, port_));
  listening_ = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Not SO_REUSEPORT, which would let a second server share the port.
  setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const bool bound = listening_ >= 0 && bind(listening_, found->ai_addr, found->ai_addrlen) == 0 &&
                     listen(listening_, SOMAXCONN) == 0;
  freeaddrinfo(found);
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  if (!bound || getsockname(listening_, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
    if (listening_ >= 0) close(listening_);
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, port_));
  }
  // With port 0 the system chooses, so the real port is read back from the socket for `Port()` to
  // report.
  port_ = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(local).sin6_port
                                            : reinterpret_cast<sockaddr_in&>(local).sin_port);
}

void WebListener::Read() {
  std::vector<pollfd> watched;
  while (true) {
    {
      const std::scoped_lock lock(mutex_);
      if (stopping_) return;
    }
    const double now = Seconds();
    double wait = 1;
    // The order matters: the pipe is entry 0, the listening socket entry 1, and connections start
    // at 2, as the loops below assume.
    watched.assign({{.fd = wake_[0], .events = POLLIN}, {.fd = listening_, .events = POLLIN}});
    for (const auto& [socket, connection] : reading_) {
      watched.push_back({.fd = socket, .events = POLLIN});
      wait = std::min(wait, connection.deadline - now);
    }
    // The wait ends at the nearest deadline, or after about a second. Rounding up makes that
    // deadline really past on waking: 0.2504 s gives 251 ms.
    poll(watched.data(), watched.size(), static_cast<int>(std::max(0.0, wait) * 1000) + 1);

    std::array<char, 64> drained{};
    while (read(wake_[0], drained.data(), drained.size()) > 0) {
    }
    const double after = Seconds();
    for (std::size_t i = 2; i < watched.size(); ++i) {
      const auto found = reading_.find(watched[i].fd);
      if (found == reading_.end()) continue;
      if (watched[i].revents != 0) Receive(found->second, after);
    }
    // This goes over the whole map and not just the sockets with news, since a silent client has
    // to run out of time too.
    for (auto entry = reading_.begin(); entry != reading_.end();) {
      Connection& connection = entry->second;
      const RequestReader::Progress progress = connection.reader.State();
      if (progress == RequestReader::Progress::Reading && after < connection.deadline) {
        ++entry;
        continue;
      }
      // The deadline binds only requests still being read; one that became whole in this round is
      // answered even if it is late.
      if (progress == RequestReader::Progress::Complete) {
        const std::scoped_lock lock(mutex_);
        complete_.push_back(std::move(connection));
        ready_.notify_one();
      } else {
        // A refusal is short: it goes at once if it goes at all, and nobody waits for the client to take it.
        Close(connection,
              Reply(progress == RequestReader::Progress::Failed
                        ? connection.reader.Failure()
                        : platform::HttpResponse{kRequestTimeout, "the request was too slow"}),
              after);
      }
      // A worker may have closed this socket already, leaving its number free for reuse. Only this
      // thread accepts, and it does so after the sweep, so the old key is gone before a new
      // connection can need it.
      entry = reading_.erase(entry);
    }
    if (watched[1].revents != 0) Accept(after);
  }
}

void WebListener::Accept(double now) {
  // A burst of clients cannot keep the thread from its other connections: after 64 the rest stay
  // in the backlog, and the next poll reports them at once.
  for (int accepted = 0; accepted < 64; ++accepted) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket =
        accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return;
    const std::string address = AddressOf(peer);
    bool admitted = false;
    {
      const std::scoped_lock lock(mutex_);
      // Looking up an unknown address adds it with a count of 0; the branch below removes it again
      // if it is refused, so refusals leave no entries behind. At a limit of 32, the 33rd
      // connection finds 32 and is turned away.
      int& fromThere = perAddress_[address];
      admitted = fromThere < limits_.connectionsPerAddress && open_ < limits_.connections;
      if (admitted) {
        ++fromThere;
        ++open_;
      } else if (fromThere == 0) {
        perAddress_.erase(address);
      }
    }
    if (!admitted) {
      SendAll(socket, Reply({kServiceUnavailable, "too many connections from your address"}), now);
      // This one was never counted, so it must not go through `Close`, which would take one off
      // the counts.
      close(socket);
      continue;
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    reading_.emplace(socket,
                     Connection{.socket = socket, .address = address, .deadline = now + limits_.headSeconds});
  }
}

void WebListener::Receive(Connection& connection, double now) {
  std::array<char, kReadBytes> bytes{};
  RequestReader& reader = connection.reader;
  while (reader.State() == RequestReader::Progress::Reading) {
    const ssize_t received = recv(connection.socket, bytes.data(), bytes.size(), 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (received <= 0) {
      reader.End();
      return;
    }
    const bool headBefore = reader.HeadRead();
    reader.Feed({bytes.data(), static_cast<std::size_t>(received)});
    // The deadline moves once, when the head is complete, and not with each piece, or a trickle of
    // bytes could extend it for ever. By default a declared body of 1 MiB gets 10 + 32 = 42
    // seconds from then.
    if (!headBefore && reader.HeadRead()) {
      connection.deadline =
          now + limits_.bodySeconds + static_cast<double>(reader.BodyBytes()) / limits_.bodyBytesPerSecond;
    }
    // A deadline of `now` means no waiting, so a client that does not read cannot hold up the
    // other connections.
    if (reader.TakeContinueRequest()) SendAll(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n", now);
  }
}

void WebListener::Answer() {
  while (true) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return stopping_ || !complete_.empty(); });
    // Reached with an empty queue only when stopping; until then a stopping worker goes on taking
    // requests.
    if (complete_.empty()) return;
    Connection connection = std::move(complete_.front());
    complete_.pop_front();
    // The lock is released before the request is handled, so that workers run in parallel, and
    // because `Close` takes the same mutex.
    lock.unlock();

    const platform::HttpResponse response = service_.Handle(connection.reader.Request(), connection.address);
    // The time for sending starts after the service has answered, so slow work does not shorten
    // it.
    Close(connection, Reply(response), Seconds() + limits_.replySeconds);
  }
}

// The connection stops counting before its last bytes go, since a client that has them may connect again at
// once.
void WebListener::Close(Connection& connection, std::string_view last, double deadline) {
  {
    const std::scoped_lock lock(mutex_);
    if (--perAddress_[connection.address] <= 0) perAddress_.erase(connection.address);
    --open_;
  }
  SendAll(connection.socket, last, deadline);
  shutdown(connection.socket, SHUT_WR);
  close(connection.socket);
}

}  // namespace server
