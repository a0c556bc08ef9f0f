/*
 * Fetches from a loopback port that first refuses and then stays silent, and checks the error text
 * of each failure.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/api_calls.h"

namespace platform {
namespace {

TEST(CurlHttp, ReportsARefusalASilentServerAndAnotherProtocolAsFailures) {
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  // The port was left at zero for the system to choose, so it has to be read back.
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

  EXPECT_EQ(support::Fetch({.url = url}).ErrorText(), "Couldn't connect to server");
  // From here the system completes connections though nobody accepts them, so the request waits
  // for a reply until its 50 ms are over.
  listen(silent, 1);
  EXPECT_EQ(support::Fetch({.url = url, .timeLimit = 0.05}).ErrorText(), "Timeout was reached");
  EXPECT_EQ(support::Fetch({.url = "file:///dev/null"}).ErrorText(), "Unsupported protocol");
  close(silent);
}

}  // namespace
}  // namespace platform
