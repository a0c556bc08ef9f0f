/*
 * Parses a table of server addresses and checks the parts of each, then a list of texts that must
 * be refused.
 */
#include "platform/http/server_address.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ServerAddress, ReadsHostsAndWebAddresses) {
  // A port in the text serves both the url and the room port. Without one the room port is 47800,
  // even for an https address whose url gets no port.
  const struct {
    const char *text, *url;
    int roomPort;
    bool loopback;
  } cases[] = {
      {"localhost", "http://localhost:47800", 47800, true},
      {"127.0.0.1:5000", "http://127.0.0.1:5000", 5000, true},
      {"https://play.example/velto/", "https://play.example/velto", 47800, false},
      {"http://127.example:81", "http://127.example:81", 81, false},
  };
  for (const auto& expected : cases) {
    const auto address = ServerAddress::Parse(expected.text);
    ASSERT_TRUE(address) << expected.text;
    EXPECT_EQ(address->url, expected.url);
    EXPECT_EQ(address->roomPort, expected.roomPort);
    // 127.example merely begins like a loopback address; it is a name that could lead anywhere.
    EXPECT_EQ(address->IsLoopback(), expected.loopback);
  }
  // Ports 0 and 70000 lie outside 1 to 65535. In the last text localhost:1 is user information,
  // and the host is far.
  for (const char* text :
       {"", ":80", "host:0", "host:70000", "host:x", "ftp://host", "http://localhost:1@far"})
    EXPECT_FALSE(ServerAddress::Parse(text)) << text;
}

}  // namespace
}  // namespace platform
