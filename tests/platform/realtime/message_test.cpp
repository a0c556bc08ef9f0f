/*
 * Checks how values and messages are packed into bytes, which ones are refused on unpacking, and
 * how room passwords are sealed. The side passed to Unpack says who is reading, as the relay and a
 * client do not take the same messages. To pass a message on, the relay unpacks it, sets the
 * sender and has the packet stamped anew, which the tests follow through to the client's side.
 */
#include "platform/realtime/protocol/message.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/realtime/protocol/packed_json.h"
#include "platform/realtime/protocol/room_password.h"

namespace platform::realtime {
namespace {

TEST(PackedJson, KeepsValuesAndRefusesEveryTruncation) {
  Json value = *Json::Parse(R"({"a": [null, true, false, 0, -1, 300, 0.5, 0.1, 1e300], "b": {"": "é"}})");
  // The string holds a zero byte and one that is not valid UTF-8. Its length is given because the
  // text would otherwise end at the zero.
  value.Set("extremes", Json::Array{std::numeric_limits<std::int64_t>::min(), std::string("\0\xFF", 2)});
  std::string bytes;
  AppendPacked(bytes, value);

  EXPECT_EQ(UnpackAll(bytes), Json::Array{value});
  // Cuts start at one byte, as no bytes at all are not a value cut short.
  for (std::size_t size = 1; size < bytes.size(); ++size)
    EXPECT_FALSE(UnpackAll(bytes.substr(0, size))) << size;
}

TEST(PackedJson, ARepeatedKeyKeepsItsLastValue) {
  std::string bytes;
  AppendPacked(bytes, Json(Json::Object{{"a", 1}, {"b", 2}, {"a", 3}}));
  const Json expected = Json::Object{{"b", 2}, {"a", 3}};
  EXPECT_EQ(UnpackAll(bytes), Json::Array{expected});
}

TEST(Message, IsRefusedUnlessItFitsTheTable) {
  Json deep;
  // Every turn wraps the value in one more array, 20 levels in the end.
  for (int i = 0; i < 20; ++i) deep = Json::Array{deep};
  // Each case breaks the rule it is named for. For example, 1 << 40 does not fit into 32 bits, and
  // the lobby name is one byte over its limit.
  const std::pair<const char*, Message> cases[] = {
      {"a relay's message", {Op::MasterSwitched, {1}}},
      {"a field missing", {Op::Destroy}},
      {"a field too many", {Op::Destroy, {1, 2}}},
      {"a wrong type", {Op::Destroy, {"1"}}},
      {"too large an int", {Op::Destroy, {std::int64_t{1} << 40}}},
      {"too long a name", {Op::JoinLobby, {std::string(kMaxNameBytes + 1, 'x')}}},
      {"too large", {Op::Broadcast, {std::string(2000, 'x')}}},
      {"nested properties", {Op::RoomProperties, {Json::Object{{"k", Json::Array{}}}}}},
      {"not finite", {Op::Event, {0, 0, std::numeric_limits<double>::quiet_NaN()}}},
      {"too deep", {Op::Event, {0, 0, deep}}},
      {"too many values", {Op::Call, {0, 1, "f", Json::Array(100000), 0}}},
      {"off the map", {Op::Instantiate, {1, "t", false, Json::Array{1e30, 0, 0, 0, 0, 0, 1}}}},
  };
  for (const auto& [fault, message] : cases) EXPECT_FALSE(Unpack(Pack(message), Side::Relay)) << fault;
}

TEST(Message, WhatTheRelayTakesStillFitsOnceStamped) {
  Message message{Op::Broadcast, {""}};
  // The text grows a byte at a time until the relay refuses it, so the message is left with the
  // longest one that was taken.
  for (std::string bytes; Unpack(Pack({Op::Broadcast, {bytes}}), Side::Relay); bytes += 'x')
    message.fields = {bytes};
  // A large sender needs more bytes than the stamp the text was measured with, and the client must
  // still accept the longer packet.
  message.sender = 200000;

  EXPECT_GE(message.Text(0).size(), kMaxBroadcastBytes);
  EXPECT_TRUE(Unpack(Pack(message), Side::Client));
}

TEST(Message, PassedOnItCarriesTheRelaysSenderWhateverStampItCameWith) {
  const Message stream{Op::Stream, {10001, 2.5, Json::Array{Json::Array(7, 1.5), "x"}}};
  const std::string honest = Pack(stream);
  // The stamp is the last two bytes of an honest packet. Without them, other stamps can be put in
  // its place.
  const std::string stampless = honest.substr(0, honest.size() - 2);
  const std::pair<const char*, std::string> cases[] = {
      {"an honest stamp", honest},
      {"a stamp padded with empty digits", stampless + std::string("\x03\x80\x80\x00", 4)},
      {"a stamp that names someone", stampless + "\x03\x0E"},
  };
  for (const auto& [stamp, packet] : cases) {
    auto message = Unpack(packet, Side::Relay);
    ASSERT_TRUE(message) << stamp;
    message->sender = 3;
    const std::string passed = Restamped(packet, *message);

    const auto received = Unpack(passed, Side::Client);
    ASSERT_TRUE(received) << stamp;
    EXPECT_EQ(received->sender, 3) << stamp;
    EXPECT_EQ(received->fields, stream.fields) << stamp;
    // Byte for byte the packet equals a freshly packed one, so nothing of the stamp it came with
    // is left over.
    EXPECT_EQ(passed, Pack(*message)) << stamp;
  }
}

TEST(RoomPassword, OnlyThePasswordOpensItsSeal) {
  const std::string sealed = SealPassword("hunter2");

  // Sealing the same password twice gives different seals, so they cannot be compared with each
  // other; a password has to be tried on the seal.
  EXPECT_NE(sealed, SealPassword("hunter2"));
  EXPECT_TRUE(PasswordOpens("hunter2", sealed));
  EXPECT_FALSE(PasswordOpens("hunter3", sealed));
  EXPECT_FALSE(PasswordOpens("", sealed));
  // Text that is not a seal opens to nothing, not even to itself.
  EXPECT_FALSE(PasswordOpens("hunter2", "hunter2"));
  // What follows the first 32 bytes of a seal must not work when handed back as the key.
  EXPECT_FALSE(KeyOpens(sealed.substr(32), sealed)) << "the listed verifier is not the key";
  EXPECT_TRUE(PasswordOpens("anything", SealPassword("")));
}

}  // namespace
}  // namespace platform::realtime
