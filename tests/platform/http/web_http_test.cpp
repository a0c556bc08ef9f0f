/*
 * Runs web requests against a real loopback socket, so that replies can be set byte for byte and
 * the request read as it was sent. Socket takes a free port and makes the url for it; Answer
 * serves one connection there from a thread of its own and keeps what was asked. That thread uses
 * the Socket, so it must be joined before the request is looked at or the Socket goes away.
 */
#include "platform/http/web_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/api_calls.h"

namespace platform {
namespace {

/// A socket on a free loopback port, bound but neither listening nor answering.
struct Socket {
  // The handle is opened by its member initializer, which runs before this body.
  Socket() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path?x=1";
  }
  ~Socket() { close(handle); }

  /// Takes one connection, reads its request and writes `reply` in two pieces, then closes it.
  std::thread Answer(std::string reply) {
    // Listening starts before the thread does, so a client that connects at once waits in the
    // queue instead of being refused.
    listen(handle, 1);
    return std::thread([this, reply = std::move(reply)] {
      const int client = accept(handle, nullptr, nullptr);
      char request[4096];
      const ssize_t count = recv(client, request, sizeof request, 0);
      // A failed read gives -1, which would turn into a huge length; it counts as an empty
      // request.
      asked.assign(request, std::max<ssize_t>(count, 0));
      // MSG_NOSIGNAL keeps a client that has already hung up from ending the whole test run with
      // SIGPIPE.
      send(client, reply.data(), reply.size() / 2, MSG_NOSIGNAL);
      // The pause makes it likely that the halves arrive in separate reads, so that the reader
      // meets replies split in the middle of a line or a body.
      usleep(2000);
      send(client, reply.data() + reply.size() / 2, reply.size() - reply.size() / 2, MSG_NOSIGNAL);
      close(client);
    });
  }

  int handle = socket(AF_INET, SOCK_STREAM, 0);
  std::string url, asked;
};

TEST(WebHttp, ReportsARefusalASilentServerAndAnotherProtocolAsFailures) {
  Socket silent;
  EXPECT_EQ(support::Fetch({.url = silent.url}).ErrorText(), "Couldn't connect to server");
  listen(silent.handle, 1);
  EXPECT_EQ(support::Fetch({.url = silent.url, .timeLimit = 0.05}).ErrorText(), "Timeout was reached");
  EXPECT_EQ(support::Fetch({.url = "file:///dev/null"}).ErrorText(), "Unsupported protocol");
}

TEST(WebHttp, ReadsARepliesBodyHoweverItsEndIsToldAndRefusesOnesThatAreCutOrTooLong) {
  struct Case {
    std::string reply;
    int status;
    std::string body, error;
  };
  // The end of a body is told by its length, by a chunk of size 0 or by closing the connection. A
  // reply that breaks off or makes no sense loses its status and body, even after a 200 line,
  // while a 404 is a whole reply that keeps both and has an error text as well.
  const std::vector<Case> cases = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 200, "hello", ""},
      {"HTTP/1.1 404 Not Found\r\ncontent-length: 4\r\n\r\ngone", 404, "gone", "HTTP status 404"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n1\r\n!\r\n0\r\n\r\n", 200,
       "hello!", ""},
      {"HTTP/1.0 200 OK\r\n\r\nuntil the end", 200, "until the end", ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short", 0, "",
       "Failure when receiving data from the peer"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\ntoo long...", 0, "", "The reply is too large"},
      {"SSH-2.0-server\r\n\r\n", 0, "", "Weird server reply"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4x\r\n\r\nfour", 0, "", "Weird server reply"},
      {"", 0, "", "Empty reply from server"},
  };
  for (const Case& expected : cases) {
    Socket server;
    std::thread answering = server.Answer(expected.reply);
    const HttpResponse response = support::Fetch({.method = HttpMethod::Post,
                                                  .url = server.url,
                                                  .headers = {{"X-Kind", "test"}, {"Bad", "a\r\nb"}},
                                                  .body = "sent",
                                                  .maxReplyBytes = 10});
    // After the join the thread has finished writing the request, so reading it below is no race.
    answering.join();
    EXPECT_EQ(response.status, expected.status) << expected.reply;
    EXPECT_EQ(response.body, expected.body) << expected.reply;
    EXPECT_EQ(response.ErrorText(), expected.error) << expected.reply;
    EXPECT_TRUE(server.asked.starts_with("POST /path?x=1 HTTP/1.1\r\n")) << server.asked;
    EXPECT_NE(server.asked.find("\r\nX-Kind: test\r\n"), std::string::npos);
    EXPECT_EQ(server.asked.find("Bad"), std::string::npos) << "a header that would split the request";
    // The length is that of "sent", and its header is the last one before the body.
    EXPECT_TRUE(server.asked.ends_with("\r\nContent-Length: 4\r\n\r\nsent")) << server.asked;
  }
}

TEST(WebHttp, AGivenUpRequestLetsItsServerGo) {
  Socket server;
  listen(server.handle, 1);
  auto transfer = MakeWebHttp()->Start({.url = server.url});
  // Both accept and recv block before the first Poll, so Start has to connect and send without
  // being polled.
  const int client = accept(server.handle, nullptr, nullptr);
  std::string request(4096, 0);
  request.resize(std::max<ssize_t>(recv(client, request.data(), request.size(), 0), 0));
  ASSERT_TRUE(request.ends_with("\r\n\r\n")) << request;
  EXPECT_FALSE(transfer->Poll());
  transfer.reset();
  char byte = 0;
  // A read of 0 bytes means that the other end has closed. The call blocks until then, so a
  // connection left open would hang the test.
  EXPECT_EQ(recv(client, &byte, 1, 0), 0) << "the connection of a request that was given up is closed";
  close(client);
}

}  // namespace
}  // namespace platform
