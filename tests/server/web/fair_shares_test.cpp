/*
 * Puts the web listener and the service under load from several loopback addresses and checks that
 * one address cannot use up what others need. RawClient writes bytes by hand, which lets it send
 * slowly, stop halfway or break the protocol. The socket tests use short limits and real time. The
 * storage tests call the service directly, pass the address as an argument and move the virtual
 * clock.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/base/files.h"
#include "platform/http/multipart.h"
#include "server/service_fixture.h"
#include "server/web/web_listener.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A raw connection from a loopback address of its choosing, so that one test can be several clients.
class RawClient {
 public:
  RawClient(int port, const char* from) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so bind fixes the address and the system picks the port.
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    // A client that could not take its address would speak from another and spoil the count.
    const bool bound = bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected_ = bound && connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    // A read waits at most 10 ms for data. Loops below that call Closed() or Heard() with an empty
    // body rely on this as their pause.
    const timeval wait{.tv_sec = 0, .tv_usec = 10'000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  ~RawClient() { close(socket_); }
  // A copy would close the same descriptor twice.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Send(std::string_view bytes) {
    // MSG_NOSIGNAL makes a write to a closed connection fail here and not end the test with
    // SIGPIPE.
    return connected_ && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  /// What has come so far, and whether the server has closed the connection.
  std::string Heard() {
    char bytes[4096];
    ssize_t received;
    while ((received = recv(socket_, bytes, sizeof bytes, 0)) > 0) heard_.append(bytes, received);
    // Zero means that the server closed its end; a timeout gives -1 and changes nothing. Once set,
    // the flag stays set.
    closed_ |= received == 0;
    return heard_;
  }
  bool Closed() {
    // The close is seen only after the bytes before it have been read, so this reads first.
    Heard();
    return closed_;
  }

 private:
  int socket_;
  bool connected_ = false;
  bool closed_ = false;
  std::string heard_;
};

class FairSharesTest : public ServiceFixture {
 protected:
  platform::HttpResponse Send(platform::HttpRequest request) {
    // Requests come with a path alone; the address of this test's listener goes in front.
    request.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + request.url;
    return support::Fetch(request);
  }

  /// Saves, scores and settings for an honest player, each in normal time.
  void ExpectAnHonestPlayerServed(const std::string& player) {
    const auto start = std::chrono::steady_clock::now();
    const std::string save = support::MarkedSave(player);
    EXPECT_TRUE(Send(support::ApiCall("SendUserInfo", player, {{"Name", player}, {"data", save}})).Ok());
    EXPECT_EQ(support::ReplyJson(Send(support::ApiCall("GetUserInfo", player)))["Data"].String(), save);
    const platform::Json score = platform::Json::Object{{"board", "time"}, {"newValue", 1234}};
    EXPECT_TRUE(Send(support::ApiCall("SetLeaderboardValue", player, {{"data", score.Dump()}})).Ok());
    EXPECT_TRUE(Send(support::ApiCall("GetSettings", player)).Ok());
    // The second covers all four requests together.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  }

  // Short limits keep the test brief. A body has one second plus one for every 1000 bytes, which
  // makes 3 s for 2000 bytes.
  static constexpr WebLimits kLimits{
      .connectionsPerAddress = 8, .headSeconds = 1, .bodySeconds = 1, .bodyBytesPerSecond = 1000};
  // Being a member of the derived class, the listener is destroyed before the service it refers
  // to.
  WebListener listener{*service, "127.0.0.1", 0, kLimits};
};

TEST_F(FairSharesTest, SlowClientsAreCutOffAndHoldNoMoreThanTheirAddressesShare) {
  // Forty clients, on five addresses, that dribble their heads a byte at a time; one body as well.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 40; ++i) {
    const std::string from = "127.0.0." + std::to_string(2 + i % 5);
    slow.push_back(std::make_unique<RawClient>(listener.Port(), from.c_str()));
  }
  // And slow ones beside the honest player, who is left one connection: each request must get it in turn.
  std::vector<std::unique_ptr<RawClient>> neighbours;
  // Opens seven of the eight connections allowed to 127.0.0.1.
  for (int i = 0; i + 1 < kLimits.connectionsPerAddress; ++i)
    neighbours.push_back(std::make_unique<RawClient>(listener.Port(), "127.0.0.1"));
  // Has an address to itself, so it takes nothing from the shares counted below.
  RawClient slowBody(listener.Port(), "127.0.0.7");
  ASSERT_TRUE(slowBody.Send("POST /api/GetSettings HTTP/1.1\r\nContent-Length: 2000\r\n\r\nx"));

  const std::string head = "GET /api/GetTime HTTP/1.1\r\nHost: x\r\n\r\n";
  // Six bytes do not complete the head. The rounds and the sleep after them take at least 1.7 s,
  // past the one second for a head, so a byte now and then must not renew that time. Results of
  // Send are ignored because the server may already have closed the connection.
  for (std::size_t byte = 0; byte < 6; ++byte) {
    for (auto& client : slow) client->Send(head.substr(byte, 1));
    for (auto& client : neighbours) client->Send(head.substr(byte, 1));
    ExpectAnHonestPlayerServed("honest " + std::to_string(byte));
    std::this_thread::sleep_for(200ms);
  }
  std::this_thread::sleep_for(500ms);

  int refused = 0, timedOut = 0;
  for (auto& client : slow) {
    ASSERT_TRUE(client->Closed()) << "still open after the head's time: " << client->Heard();
    refused += client->Heard().starts_with("HTTP/1.1 503") ? 1 : 0;
    timedOut += client->Heard().starts_with("HTTP/1.1 408") ? 1 : 0;
  }
  // With eight clients on each of five addresses this is 40 - 40 = 0 refused, and all 40 must time
  // out.
  EXPECT_EQ(refused, 40 - 5 * kLimits.connectionsPerAddress);
  EXPECT_EQ(timedOut, 5 * kLimits.connectionsPerAddress);
  EXPECT_FALSE(slowBody.Closed()) << "its body has a second and two more for its 2,000 bytes";
  // Brings the wait to at least 3.2 s, past the 3 s that the body is allowed.
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(slowBody.Closed());
  EXPECT_TRUE(slowBody.Heard().starts_with("HTTP/1.1 408"));
  ExpectAnHonestPlayerServed("after");
}

TEST_F(FairSharesTest, RequestsThatBreakTheRulesGetAClearAnswer) {
  // The case with the huge Content-Length sends no body at all: the declared length is enough for
  // the refusal. A request in HTTP/1.0 is still answered as HTTP/1.1.
  const struct {
    std::string request;
    std::string answer;
  } kCases[] = {
      {"GET /api/GetTime HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
      {"GET /api/GetTime HTTP/1.0\r\nX: y\r\n\r\n", "HTTP/1.1 200"},
      {"DELETE /api/GetTime HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
      {"POST /api/GetSettings HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411"},
      {"POST /logcats/index.php HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413"},
      {"POST /api/GetSettings HTTP/1.1\r\nContent-Length: 12x\r\n\r\n", "HTTP/1.1 400"},
      {"GET /%zz HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
      {"GET /api/Get%0aTime HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
      {"NONSENSE\r\n\r\n", "HTTP/1.1 400"},
      {"GET / HTTP/1.1\r\n" + std::string(RequestReader::kMaxHeaderBytes, 'x'), "HTTP/1.1 431"},
  };
  for (const auto& [request, answer] : kCases) {
    RawClient client(listener.Port(), "127.0.0.1");
    ASSERT_TRUE(client.Send(request));
    // Waits up to about a second for the close, in reads of 10 ms.
    for (int tries = 0; tries < 100 && !client.Closed(); ++tries) {
    }
    EXPECT_TRUE(client.Heard().starts_with(answer)) << request.substr(0, 60) << "\n" << client.Heard();
  }

  RawClient waiting(listener.Port(), "127.0.0.1");
  ASSERT_TRUE(
      waiting.Send("POST /api/GetTime HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n"));
  // The body is held back until the interim answer arrives; its two bytes then match the declared
  // length.
  for (int tries = 0; tries < 100 && waiting.Heard().empty(); ++tries) {
  }
  EXPECT_EQ(waiting.Heard(), "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(waiting.Send("{}"));
  for (int tries = 0; tries < 100 && !waiting.Closed(); ++tries) {
  }
  // Compares just the end, because the interim answer stands before the final one. The time in the
  // body agrees since the virtual clock does not move between the two calls.
  EXPECT_TRUE(waiting.Heard().ends_with("\r\n\r\n" + service->Handle({.url = "/api/GetTime"}).body));
}

/// Without sockets, on the virtual clock.
class StorageSharesTest : public ServiceFixture {
 protected:
  platform::HttpResponse Upload(const std::string& log, const std::string& address) {
    platform::HttpRequest request{.method = platform::HttpMethod::Post, .url = "/logcats/index.php"};
    platform::SetFormField(request, "file", log);
    return service->Handle(request, address);
  }
  platform::HttpResponse Save(const std::string& player, const std::string& address) {
    return service->Handle(
        support::ApiCall("SendUserInfo", player, {{"Name", player}, {"data", support::MarkedSave(player)}}),
        address);
  }
};

TEST_F(StorageSharesTest, ABurstOfLogsFromOneAddressPushesOutNobodyElses) {
  // The fixture hands the service no shares of its own, so the defaults are what it is measured
  // against.
  const StorageShares shares;
  ASSERT_TRUE(Upload("honest", "10.0.0.2").Ok());
  int stored = 0;
  // Twice as many uploads as there are places for logs would push out the honest one, were they
  // all stored.
  for (int i = 0; i < 2 * static_cast<int>(LogHost::kMaxFiles); ++i) {
    const platform::HttpResponse reply = Upload("flood", "10.0.0.1");
    stored += reply.Ok() ? 1 : 0;
    EXPECT_EQ(reply.status, reply.Ok() ? 200 : 429);
  }
  EXPECT_EQ(stored, shares.logBurst);
  // The honest log and the burst, and nothing from the refused uploads.
  EXPECT_EQ(platform::ListFiles(folder / "data/logs").size(), 1 + shares.logBurst);
  EXPECT_TRUE(Upload("another", "10.0.0.3").Ok());
  // The time in which the hourly rate gives back one upload.
  clock.Advance(3600 / shares.logsPerHour);
  EXPECT_TRUE(Upload("later", "10.0.0.1").Ok()) << "the share comes back with time";
  EXPECT_TRUE(Upload("in process", "").Ok());
}

TEST_F(StorageSharesTest, NewPlayersFromOneAddressAreBoundedAndKnownOnesAreNot) {
  const StorageShares shares;
  ASSERT_TRUE(Save("known", "10.0.0.1").Ok());
  // Starts at 1 because "known" has already used one place of the burst. The 50 attempts have to
  // reach past it, so a much larger burst would need a longer loop.
  int added = 1;
  for (int i = 0; i < 50; ++i) added += Save("new " + std::to_string(i), "10.0.0.1").Ok() ? 1 : 0;
  EXPECT_EQ(added, shares.newPlayerBurst);
  EXPECT_EQ(Save("one more", "10.0.0.1").status, 429);
  // The used-up share stops new players, not those who already have a save.
  EXPECT_TRUE(Save("known", "10.0.0.1").Ok()) << "a player who exists saves as ever";
  EXPECT_TRUE(Save("elsewhere", "10.0.0.2").Ok());
  const platform::Json score = platform::Json::Object{{"board", "time"}, {"newValue", 99}};
  // A score from an unknown player would add a player too, so it counts against the same share.
  EXPECT_EQ(
      service->Handle(support::ApiCall("SetLeaderboardValue", "scorer", {{"data", score.Dump()}}), "10.0.0.1")
          .status,
      429);
}

}  // namespace
}  // namespace server
