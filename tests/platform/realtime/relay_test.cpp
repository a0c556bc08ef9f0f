#include "platform/realtime/relay/relay.h"

#include <gmock/gmock.h>

#include <deque>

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
      relay.Step();
      for (Guest& guest : guests) guest.Poll();
    }
  }

  Guest& Arrive() {
    Guest& guest = guests.emplace_back(clock);
    guest.SetDialer(network.MakeDialer());
    guest.Connect();
    Run();
    return guest;
  }

  Guest& Host(const std::string& room = "r", const RoomOptions& options = {}) {
    Guest& guest = Arrive();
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

  VirtualClock clock;
  MemoryNetwork network{clock};
  Relay relay{network.Listen(), clock};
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
  EXPECT_EQ(relay.ConnectionCount(), 1);
}

TEST_F(RelayTest, DropsPeersOfAnotherVersionAndThoseThatNeverGreet) {
  const auto mute = network.MakeDialer()();
  const auto newer = network.MakeDialer()();
  newer->Send(kServerPeer, Pack({Op::Hello, {kProtocolVersion + 1, 0}}), Delivery::Reliable);
  for (int second = 0; second <= kPeerTimeoutSeconds; ++second) {
    mute->Poll();
    Run(1);
  }

  newer->Poll();
  EXPECT_EQ(newer->Poll().value().cause, DisconnectCause::WrongVersion);
  EXPECT_EQ(relay.ConnectionCount(), 0);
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
