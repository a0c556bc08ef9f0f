#include "platform/realtime/relay/relay.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <set>

#include "platform/base/names.h"
#include "platform/base/random_source.h"
#include "platform/realtime/client/client.h"
#include "platform/realtime/protocol/room_password.h"
#include "platform/realtime/transport/memory_network.h"

namespace platform::realtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A client that notes down what it hears.
struct Guest : Client, ClientListener {
  explicit Guest(const Clock& clock) : Client(clock) { AddListener(this); }

  void OnDisconnected(DisconnectCause cause) override { heard.emplace_back(EnumName(cause)); }
  void OnCreateRoomFailed(const std::string& message) override { heard.push_back(message); }
  void OnJoinRoomFailed(const std::string& message) override { heard.push_back(message); }
  void OnRoomMessage(const Message& message) override {
    heard.push_back(std::string(EnumName(message.op)) + " from " + std::to_string(message.sender));
  }
  void OnRoomListUpdate(const std::vector<ListedRoom>& changed) override {
    for (const ListedRoom& room : changed) rooms[room.name] = room;
  }

  std::vector<std::string> heard;
  std::map<std::string, ListedRoom> rooms;
};

class RelayTest : public testing::Test {
 protected:
  void Run(double seconds = 0.3) {
    for (int i = 0; i < seconds * 100; ++i) {
      clock.Advance(0.01);
      if (attack) attack();
      relay->Step();
      for (Guest& guest : guests) guest.Poll();
    }
  }

  Guest& Arrive(const std::string& address = "honest") {
    Guest& guest = guests.emplace_back(clock);
    guest.SetDialer(network.MakeDialer(address));
    guest.Connect();
    Run();
    return guest;
  }

  Guest& Host(const std::string& room = "r", const RoomOptions& options = {},
              const std::string& address = "honest") {
    Guest& guest = Arrive(address);
    guest.CreateRoom(room, options, "lobby");
    Run();
    return guest;
  }

  Guest& Join(const std::string& room = "r", const std::string& key = {}) {
    Guest& guest = Arrive();
    guest.JoinRoom(room, key);
    Run();
    return guest;
  }

  static Message Make(int viewId, bool roomOwned) {
    return {Op::Instantiate, {viewId, "Thing", roomOwned, Json::Array{0, 0, 0, 0, 0, 0, 1}}};
  }

  /// Raw connections that greet, from one address.
  std::vector<std::unique_ptr<Transport>> Greeters(int count, const std::string& address) {
    std::vector<std::unique_ptr<Transport>> greeters;
    for (int i = 0; i < count; ++i) {
      greeters.push_back(network.MakeDialer(address)());
      greeters.back()->Send(kServerPeer, Pack({Op::Hello, {kProtocolVersion, 0}}), Delivery::Reliable);
    }
    return greeters;
  }

  /// What an honest player does while others abuse the relay. Each step must take no longer than usual.
  void ExpectHonestPlayersServed(const std::string& room) {
    Guest& host = Host(room);
    ASSERT_TRUE(host.InRoom()) << testing::PrintToString(host.heard);
    Guest& browser = Arrive();
    browser.JoinLobby("lobby");
    Run();
    EXPECT_TRUE(browser.rooms.contains(room));
    browser.JoinRoom(room);
    Run();
    EXPECT_TRUE(browser.InRoom()) << testing::PrintToString(browser.heard);
  }

  std::function<void()> attack;  ///< What an abuser does each hundredth of a second, meanwhile.
  VirtualClock clock;
  MemoryNetwork network{clock};
  std::unique_ptr<Relay> relay = std::make_unique<Relay>(network.Listen(), clock);
  std::deque<Guest> guests;
};

TEST_F(RelayTest, LobbyFollowsVisibleRoomsAndTheirListedProperties) {
  Guest& host = Host("r", {.properties = Json::Object{{"map", "a"}, {"secret", 1}}, .listedKeys = {"map"}});
  Host("hidden", {.visible = false});
  Guest& browser = Arrive();
  browser.JoinLobby("lobby");
  Run();
  host.SetRoomProperties(Json::Object{{"map", "b"}});
  Run();
  ASSERT_EQ(browser.rooms.size(), 1u);
  EXPECT_EQ(browser.rooms["r"].properties.Dump(), R"({"map":"b"})");

  browser.JoinRoom("hidden");
  host.LeaveRoom();
  Run();
  browser.LeaveRoom();
  Run();
  browser.JoinLobby("lobby");
  Run();
  EXPECT_TRUE(browser.rooms["r"].removed) << "it closed while the browser was in another room";
}

TEST_F(RelayTest, RefusalsSayWhy) {
  const std::string sealed = SealPassword("open sesame");
  Host("full", {.capacity = 1});
  Host("closed", {.open = false});
  Host("private", {.sealedPassword = sealed});

  EXPECT_THAT(Host("full").heard, ElementsAre("The room name is taken"));
  EXPECT_THAT(Join("full").heard, ElementsAre("The room is full"));
  EXPECT_THAT(Join("closed").heard, ElementsAre("The room is closed"));
  EXPECT_THAT(Join("nowhere").heard, ElementsAre("The room no longer exists"));
  EXPECT_THAT(Join("private", sealed).heard, ElementsAre("Wrong password"));
  EXPECT_TRUE(Join("private", DeriveRoomKey("open sesame", sealed)).InRoom());
}

TEST_F(RelayTest, ForgedMessagesReachNobody) {
  Guest& master = Host();
  master.Send(Make(10001, false));
  master.Send(Make(10002, true));
  Guest& forger = Join();

  forger.Send(Make(10003, false));
  forger.Send(Make(20001, true));
  forger.Send({Op::Destroy, {10001}});
  forger.Send({Op::Destroy, {10002}});
  forger.Send({Op::DestroyObjectsOf, {1}});
  forger.Send({Op::RoomProperties, {Json::Object{{"map", "mine"}}}});
  forger.ClaimMaster();
  forger.Send({.op = Op::Broadcast, .fields = {"hello"}, .sender = 1});
  Run();

  EXPECT_THAT(master.heard, ElementsAre("Broadcast from 2"));
  EXPECT_TRUE(master.IsMaster());
  EXPECT_THAT(Join().heard, ElementsAre("Instantiate from 1", "Instantiate from 1"));
}

TEST_F(RelayTest, BoundsWhatAPlayerStoresAndSends) {
  Guest& greedy = Host();
  for (int i = 0; i < 2 * Room::kMaxObjectsPerActor; ++i) greedy.Send(Make(10001 + i, false));
  for (int i = 0; i < 100; ++i)
    greedy.Send({Op::RoomProperties, {Json::Object{{std::to_string(i), std::string(99, 'x')}}}});
  Guest& late = Join();
  EXPECT_EQ(std::ssize(late.heard), Room::kMaxObjectsPerActor);
  EXPECT_LT(late.CurrentRoom()->properties.Members().size(), 21u);

  for (int i = 0; i < 30; ++i)
    greedy.Send({Op::Call, {kToOthers, 1, "f", Json::Array{std::string(200000, 'x')}, 0}});
  Run();
  EXPECT_EQ(greedy.heard.back(), "TooManyMessages");
  EXPECT_TRUE(late.IsMaster());
}

TEST_F(RelayTest, RandomAndMutatedPacketsHarmNobodyElse) {
  Guest& bystander = Host();
  const Message hello{Op::Hello, {kProtocolVersion, 0}};
  const Message join{Op::JoinRoom, {"r", "fuzzer", Json::Object{}, ""}};
  const std::vector<Message> seeds{hello,
                                   join,
                                   Make(20001, false),
                                   {Op::LeaveRoom},
                                   {Op::DestroyObjectsOf, {1}},
                                   {Op::PlayerProperties, {Json::Object{{"k", 1.5}}}},
                                   {Op::Call, {kToMaster, 1, "f", Json::Array{1, "a"}, 0}},
                                   {Op::Stream, {1, 2.5, Json::Array{Json::Array{true}}}}};
  RandomSource random(7);
  for (int round = 0; round < 3000; ++round) {
    const auto fuzzer = network.MakeDialer()();
    std::string packet = Pack(random.Pick(seeds));
    for (int changes = random.Int(0, 4) * random.Int(1, 4); changes > 0; --changes) {
      packet[random.Int(0, static_cast<int>(packet.size()))] =
          static_cast<char>(random.Bits() >> random.Int(56, 62));
    }
    for (const std::string& sent : {Pack(hello), Pack(join), packet})
      fuzzer->Send(kServerPeer, sent, Delivery::Reliable);
    bystander.Broadcast("still here");
    Run(0.01);
  }
  Run();

  ASSERT_TRUE(bystander.IsMaster());
  EXPECT_EQ(bystander.CurrentRoom()->PlayerCount(), 1);
  EXPECT_EQ(relay->ConnectionCount(), 1);
}

TEST_F(RelayTest, DropsPeersOfAnotherVersionAndThoseThatFallSilent) {
  const auto mute = network.MakeDialer()();
  const auto newer = network.MakeDialer()();
  auto greeted = Greeters(1, "memory");
  Guest& honest = Host();
  newer->Send(kServerPeer, Pack({Op::Hello, {kProtocolVersion + 1, 0}}), Delivery::Reliable);
  for (int second = 0; second <= kPeerTimeoutSeconds; ++second) {
    mute->Poll();
    greeted[0]->Poll();
    Run(1);
  }

  newer->Poll();
  EXPECT_EQ(newer->Poll().value().cause, DisconnectCause::WrongVersion);
  EXPECT_EQ(relay->ConnectionCount(), 1) << "only the player who asks the time each second stays";
  EXPECT_TRUE(honest.InRoom());
}

TEST_F(RelayTest, OneAddressCannotTakeEveryConnectionOrRoom) {
  const RelayLimits limits;
  auto greeters = Greeters(limits.connectionsPerAddress + 8, "hostile");
  for (int i = 0; i < 4; ++i) Host("hostile " + std::to_string(i), {}, "hostile");
  Run();
  EXPECT_EQ(relay->ConnectionCount(), limits.connectionsPerAddress);
  std::optional<TransportEvent> refused;
  while (auto event = greeters.back()->Poll()) refused = std::move(event);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->kind, TransportEvent::Kind::Disconnected);
  EXPECT_EQ(refused->cause, DisconnectCause::ServerFull);
  EXPECT_THAT(guests.back().heard, ElementsAre("ServerFull"));
  attack = [&] {
    for (auto& greeter : greeters) greeter->Poll();
  };
  ExpectHonestPlayersServed("honest while the slots are held");

  attack = nullptr;
  greeters.clear();
  guests.clear();
  Run();
  for (int i = 0; i < limits.roomsPerAddress; ++i)
    EXPECT_TRUE(Host("hostile " + std::to_string(i), {}, "hostile").InRoom());
  EXPECT_THAT(Host("one more", {}, "hostile").heard,
              ElementsAre("Too many rooms are open from your address"));
  ExpectHonestPlayersServed("honest");

  guests.front().LeaveRoom();
  Run();
  EXPECT_TRUE(Host("one more", {}, "hostile").InRoom()) << "a closed room is no longer counted";
}

TEST_F(RelayTest, JoiningAndLeavingInALoopNeverClosesARoom) {
  relay = std::make_unique<Relay>(network.Listen(), clock, RelayLimits{.actorNumbers = 100});
  Guest& host = Host();
  Guest& stayer = Join();
  Guest& looper = Join();
  std::set<int> numbers;
  attack = [&] {
    if (looper.InRoom()) {
      numbers.insert(looper.LocalPlayer().actor);
      looper.LeaveRoom();
    } else if (looper.IsReady()) {
      looper.JoinRoom("r");
    }
  };
  Run(10);
  ExpectHonestPlayersServed("another");
  attack = nullptr;
  Run();
  EXPECT_GT(numbers.size(), 90u) << "the loop went round every number";
  EXPECT_FALSE(numbers.contains(host.LocalPlayer().actor) || numbers.contains(stayer.LocalPlayer().actor));
  EXPECT_LE(*numbers.rbegin(), 100);
  EXPECT_TRUE(Join().InRoom());
  EXPECT_EQ(host.CurrentRoom()->PlayerCount(), looper.InRoom() ? 4 : 3);
  EXPECT_TRUE(host.IsMaster());
}

/// Counts the bytes that reach a client.
class CountingTransport : public Transport {
 public:
  CountingTransport(std::unique_ptr<Transport> inner, std::size_t& received)
      : inner_(std::move(inner)), received_(received) {}

  std::optional<TransportEvent> Poll() override {
    auto event = inner_->Poll();
    if (event) received_ += event->packet.size();
    return event;
  }
  void Send(PeerId peer, std::string_view packet, Delivery delivery) override {
    inner_->Send(peer, packet, delivery);
  }
  void Flush() override { inner_->Flush(); }
  void Close(PeerId peer, DisconnectCause cause) override { inner_->Close(peer, cause); }

 private:
  std::unique_ptr<Transport> inner_;
  std::size_t& received_;
};

TEST_F(RelayTest, RoomsThatChangeTheirListingAllTheTimePayForItThemselves) {
  constexpr int kRooms = 100;
  const RelayLimits limits;
  std::vector<Guest*> masters;
  for (int i = 0; i < kRooms; ++i) {
    masters.push_back(&Host("busy " + std::to_string(i), {.listedKeys = {"x"}},
                            "hostile " + std::to_string(i / limits.roomsPerAddress)));
  }
  std::size_t received = 0;
  Guest& browser = guests.emplace_back(clock);
  browser.SetDialer([&] { return std::make_unique<CountingTransport>(network.MakeDialer()(), received); });
  browser.Connect();
  Run();
  browser.JoinLobby("lobby");

  int change = 0;
  attack = [&] {
    if (++change % 10 != 0) return;
    for (Guest* master : masters)
      master->SetRoomProperties(Json::Object{{"x", std::to_string(change) + std::string(1500, 'x')}});
  };
  Run(10);  // Each room's burst is spent by now.
  received = 0;
  Run(4);
  ExpectHonestPlayersServed("honest");
  EXPECT_LT(static_cast<double>(received) / 5, kRooms * limits.listingBytesPerSecond * 1.5)
      << "bytes a second, against about 1 MB without the bills";

  attack = nullptr;
  Run(30);
  const std::string latest = std::to_string(change - change % 10) + std::string(1500, 'x');
  for (int i = 0; i < kRooms; ++i)
    ASSERT_EQ(browser.rooms["busy " + std::to_string(i)].properties["x"].String(), latest) << "room " << i;
}

TEST_F(RelayTest, ClocksAgreeOnABadNetworkAndACutIsNoticed) {
  Guest& first = Arrive();
  network.SetConditions({.delay = 0.15, .loss = 0.3});
  Guest& second = Arrive();
  Run(15);
  EXPECT_NEAR(first.NetworkTime(), second.NetworkTime(), 0.03);
  EXPECT_THAT(second.heard, IsEmpty());

  network.SetConditions({.cut = true});
  Run(kPeerTimeoutSeconds + 1);
  EXPECT_THAT(second.heard, ElementsAre("ConnectionLost"));
}

}  // namespace
}  // namespace platform::realtime
