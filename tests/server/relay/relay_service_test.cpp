/*
 * Starts a real relay on a loopback port and connects clients to it over UDP, on the system clock.
 * UdpGuest records what its client reports, and PollUntil() drives one client until a condition
 * holds. The clients move on when they are polled, so a test that waits for one while another has
 * work to do must poll both.
 */
#include "server/relay/relay_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <deque>

#include "platform/realtime/client/client.h"
#include "platform/realtime/transport/udp_transport.h"

namespace server {
namespace {

namespace realtime = platform::realtime;

struct UdpGuest : realtime::Client, realtime::ClientListener {
  explicit UdpGuest(int port, const std::string& from = {}) : Client(platform::SystemClock()) {
    // Listens before it connects, so that no early event is missed.
    AddListener(this);
    SetDialer(realtime::UdpDialer("127.0.0.1", port, from));
    Connect();
  }

  void OnDisconnected(realtime::DisconnectCause reported) override { cause = reported; }
  void OnRoomMessage(const realtime::Message& message) override { received.push_back(message); }

  template <class Condition>
  bool PollUntil(Condition met) {
    // Sleeps a millisecond per try, so it gives up after 30 seconds at the least. The condition is
    // evaluated once more for the result and must bear being asked repeatedly.
    for (int tries = 0; tries < 30000 && !met(); ++tries) {
      Poll();
      Flush();
      usleep(1000);
    }
    return met();
  }

  std::optional<realtime::DisconnectCause> cause;
  std::vector<realtime::Message> received;
};

TEST(RelayService, CarriesARoomOverUdpAndSaysGoodbye) {
  // Port 0 lets the system choose a free port, which Port() then tells.
  auto service = RelayService::Start("127.0.0.1", 0);
  ASSERT_TRUE(service);
  EXPECT_FALSE(RelayService::Start("127.0.0.1", service->Port())) << "the port is taken";
  UdpGuest host(service->Port());
  UdpGuest guest(service->Port());
  ASSERT_TRUE(host.PollUntil([&] { return host.IsReady(); }));
  host.CreateRoom("r", {}, "lobby");
  ASSERT_TRUE(host.PollUntil([&] { return host.InRoom(); }));
  ASSERT_TRUE(guest.PollUntil([&] { return guest.IsReady(); }));
  guest.JoinRoom("r");
  ASSERT_TRUE(guest.PollUntil([&] { return guest.InRoom(); }));

  // 200,000 characters are more than one UDP datagram can hold, so the message must be split and
  // put together again.
  const platform::Json large = platform::Json::Array{std::string(200000, 'x')};
  guest.Send({realtime::Op::Call, {realtime::kToMaster, 1, "f", large, 0}});
  ASSERT_TRUE(host.PollUntil([&] {
    // The loop drives the host alone, so the guest that is still sending is polled here.
    guest.Poll();
    return !host.received.empty();
  }));
  EXPECT_EQ(host.received[0].sender, 2);
  EXPECT_TRUE(host.received[0].fields[3] == large);

  host.Disconnect();
  // With the host gone, the role of master passes to the guest.
  EXPECT_TRUE(guest.PollUntil([&] { return guest.IsMaster(); }));
  service.reset();
  ASSERT_TRUE(guest.PollUntil([&] { return guest.cause.has_value(); }));
  EXPECT_EQ(guest.cause, realtime::DisconnectCause::ServerClosed);

  // Clears the earlier cause; otherwise the wait below would end at once with the old one.
  guest.cause.reset();
  guest.Connect();
  ASSERT_TRUE(guest.PollUntil([&] { return guest.cause.has_value(); }));
  EXPECT_EQ(guest.cause, realtime::DisconnectCause::ServerUnreachable);
}

TEST(RelayService, AddressesAreTheSocketsOwnAndEachHasItsShare) {
  auto service = RelayService::Start("127.0.0.1", 0, {.connectionsPerAddress = 3});
  // Each guest registers its own address as a listener and must not move. A deque leaves its
  // elements in place when it grows at the end.
  std::deque<UdpGuest> hostile;
  for (int i = 0; i < 5; ++i) hostile.emplace_back(service->Port(), "127.0.0.2");
  const auto settled = [&] {
    // all_of stops at the first guest that is still undecided, so later ones are polled once those
    // before them are settled.
    return std::ranges::all_of(hostile, [](UdpGuest& guest) {
      guest.Poll();
      return guest.IsReady() || guest.cause;
    });
  };
  ASSERT_TRUE(hostile.front().PollUntil(settled));
  // Of five connections from one address three fit the share, and the other two are told that the
  // server is full.
  EXPECT_EQ(std::ranges::count_if(hostile, [](const UdpGuest& guest) { return guest.IsReady(); }), 3);
  EXPECT_EQ(hostile.back().cause, realtime::DisconnectCause::ServerFull);

  const double start = platform::SystemClock().Seconds();
  UdpGuest host(service->Port());
  UdpGuest guest(service->Port());
  ASSERT_TRUE(host.PollUntil([&] { return host.IsReady(); }));
  host.CreateRoom("r", {}, "lobby");
  ASSERT_TRUE(guest.PollUntil([&] { return guest.IsReady(); }));
  guest.JoinRoom("r");
  ASSERT_TRUE(guest.PollUntil([&] {
    host.Poll();
    return guest.InRoom();
  }));
  // Two clients from another address meet in a room within a second while the first address holds
  // its full share.
  EXPECT_LT(platform::SystemClock().Seconds() - start, 1);
}

}  // namespace
}  // namespace server
