// The bytes of one HTTP connection, in the pieces and with the pauses in which a client sends them, to the
// web server's listener on loopback. Whatever the pieces, the request reader comes to the same request or
// refusal as it does from the whole, and the listener answers with that, or says the client was too slow;
// it never fails itself and never leaves a connection open.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fuzz_target.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "server/web/web_listener.h"

namespace fuzz::connections {

using server::RequestReader;

constexpr std::size_t kMaxBody = server::WebService::kMaxRequestBytes;
constexpr server::WebLimits kLimits{.headSeconds = 0.1, .bodySeconds = 0.1, .replySeconds = 1};

server::WebListener& Listener() {
  static const std::filesystem::path folder = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("velto-fuzz-connections-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "config");
    std::ofstream(path / "config/SocialDataBase.json")
        << R"({"items": [{"key": "time", "timeFormate": true}]})";
    return path;
  }();
  static server::WebService service({folder / "data", folder / "config", folder / "built"},
                                    platform::SystemClock());
  static server::WebListener listener(service, "127.0.0.1", 0, kLimits);
  return listener;
}

/// The reader's verdict: the request's method, URL and body, or the refusal's status.
std::string Verdict(const RequestReader& reader) {
  if (reader.State() == RequestReader::Progress::Failed) return std::to_string(reader.Failure().status);
  if (reader.State() == RequestReader::Progress::Reading) return "reading";
  const platform::HttpRequest& request = reader.Request();
  return (request.method == platform::HttpMethod::Post ? "POST " : "GET ") + request.url + " " + request.body;
}

/// Sends the pieces over a real connection; an empty piece is a pause. Returns the status of the answer.
int Exchange(const std::vector<std::string_view>& pieces) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(Listener().Port()))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) std::abort();
  for (std::string_view piece : pieces) {
    if (piece.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
  }
  shutdown(connection, SHUT_WR);

  std::string reply;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (char bytes[4096];;) {
    pollfd readable{.fd = connection, .events = POLLIN};
    if (std::chrono::steady_clock::now() > deadline) std::abort();  // The listener left it open.
    if (poll(&readable, 1, 100) <= 0) continue;
    const ssize_t received = recv(connection, bytes, sizeof bytes, 0);
    if (received <= 0) break;
    reply.append(bytes, static_cast<std::size_t>(received));
  }
  close(connection);
  // A go-ahead may come before the answer.
  const std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  std::string_view answer = reply;
  if (answer.starts_with(kContinue)) answer.remove_prefix(kContinue.size());
  if (!answer.starts_with("HTTP/1.1 ")) return 0;  // Reset before the answer was read.
  return platform::ParseInt(answer.substr(9, 3)).value_or(-1);
}

void Connect(std::string_view input) {
  const std::vector<std::string_view> pieces = Records(input);
  std::string whole;
  RequestReader pieceByPiece(kMaxBody);
  for (std::string_view piece : pieces) {
    whole += piece;
    pieceByPiece.Feed(piece);
  }
  RequestReader atOnce(kMaxBody);
  atOnce.Feed(whole);
  if (Verdict(atOnce) != Verdict(pieceByPiece)) std::abort();
  pieceByPiece.End();

  const int status = Exchange(pieces);
  if (status == 0) return;
  const bool paused = std::ranges::find(pieces, std::string_view()) != pieces.end();
  const bool failed = pieceByPiece.State() == RequestReader::Progress::Failed;
  if (status < 100 || status >= 600 || status == 500) std::abort();
  // Without a pause, a refused request gets its reason; with one, being too slow is a reason too.
  if (failed && status != pieceByPiece.Failure().status && !(paused && status == 408)) std::abort();
}

std::vector<std::string> Seeds() {
  const std::string form = "s=%7B%22Version%22%3A%221%22%2C%22deviceID%22%3A%22device0123456789%22%7D";
  return {
      JoinRecords({"GET /api/GetTime HTTP/1.1\r\nHost: x\r\n\r\n"}),
      JoinRecords({"GET /api/Get", "Time HTTP/1.1\r", "\n\r\n"}),
      JoinRecords({"POST /api/GetSettings HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                   "Content-Length: " +
                       std::to_string(form.size()) + "\r\n\r\n",
                   form}),
      JoinRecords({"POST /api/GetSettings HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n", "",
                   "s={}"}),
      JoinRecords({"GET /api/GetTime HTTP/1.1\r\n", "", "", "", "\r\n"}),
      JoinRecords({"POST /logcats/index.php HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"}),
      JoinRecords({"GET /Tarnwick/LB_Versions.txt?a=1 HTTP/1.0\r\n\r\n"}),
  };
}

}  // namespace fuzz::connections

VELTO_FUZZ_TARGET(connections, fuzz::connections::Connect, fuzz::connections::Seeds)
