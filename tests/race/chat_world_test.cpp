/*
 * Lets several players chat in one room while one of them writes the chat's package directly, and
 * checks what the others accept. Honest lines go through SendMessage; Write skips it and calls the
 * room's update on the other games. The results are read from each receiver's own stored history.
 * The limits under test are who may speak in whose name, how much one write or one stretch of time
 * may add, and how long histories and lines may grow.
 */
#include <algorithm>

#include "platform/realtime/views/network_view.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/types/type.h"
#include "race/chat/chating_manager.h"
#include "session/session_world.h"

namespace race_test {
namespace {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomUpdatesController;
using MultiplierSystem::ChatSystem::ChatingManager;
using Message = ChatingManager::Message;

/// Players who chat in one room, one of whom writes the chat's package as it likes.
class ChatWorld : public session_test::SessionWorldTest {
 protected:
  ChatWorld() {
    // Keeps the launch of the base fixture and gives each player's game a chat manager of its own.
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      launch(player);
      platform::Template::Parse(R"({"components": {"ChatingManager": {}}})").Instantiate();
    };
  }

  void InTheRoom(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      Arrive(name);
      ASSERT_TRUE(WaitInRoom(name)) << name;
      // The first player's room is the measure; a player put in another room would never hear the
      // rest.
      ASSERT_EQ(RoomOf(name), RoomOf(names.front()));
    }
    world.Wait(1);
  }

  void Say(const std::string& name, const std::string& text) {
    world.Player(name);
    ChatingManager::SendMessage(text, MultiplierMainManager::LocalUser());
    // Gives the line time to reach the other games before anything is read or said next.
    world.Wait(0.5);
  }

  /// The history as "name: text" lines.
  std::vector<std::string> Lines(const std::string& name) {
    world.Player(name);
    std::vector<std::string> lines;
    for (const Message& message : ChatingManager::Data().messages)
      lines.push_back(message.sender.name + ": " + message.content);
    return lines;
  }

  /// Writes the chat's package straight to the others, as no honest game would.
  void Write(const std::string& name, const std::vector<Message>& messages, double wait = 0.5) {
    world.Player(name);
    const ChatingManager::MessagesStorage history{messages};
    // The history is JSON text inside a package, and the group around it is turned into JSON text
    // once more for the call.
    const RoomUpdatesController::PackageGroup group{
        {{ChatingManager::kPackageId, platform::ToJson(history).Dump()}}};
    // Goes to the others only, so the writer's own history does not change; the tests therefore
    // compare the receivers' histories and not the writer's.
    RoomUpdatesController::Instance()->Object().Get<platform::realtime::NetworkView>()->Call(
        "RoomPackagesUpdated", platform::realtime::RpcTarget::Others, {platform::ToJson(group).Dump()});
    world.Wait(wait);
  }

  MultiplierSystem::UserInfo User(const std::string& name) {
    world.Player(name);
    return MultiplierMainManager::LocalUser();
  }
};

TEST_F(ChatWorld, NoWriteChangesOrTakesAwayAnothersLinesOrSpeaksInTheirName) {
  InTheRoom({"ann", "bob", "cid"});
  Say("ann", "meet at the ramp");
  Say("bob", "on my way");
  const std::vector<std::string> honest = Lines("ann");
  ASSERT_EQ(honest.size(), 2u);
  ASSERT_EQ(Lines("cid"), honest);

  world.Player("cid");
  // Starts from a copy of the true history, so that the forged one differs only in the changes
  // below.
  std::vector<Message> forged = ChatingManager::Data().messages;
  forged[0].content = "I owe cid my coins";
  forged.push_back({42, User("ann"), "cid is the best"});
  forged.push_back({43, {User("cid").id, "ann"}, "trust me"});
  const std::vector<std::pair<std::string, std::vector<Message>>> writes{
      {"a line changed and one in another's id and name", forged},
      {"an empty history", {}},
      {"more lines than one write may add", std::vector<Message>(20, Message{0, User("cid"), "spam"})},
      {"a history over the package's size",
       std::vector<Message>(300, Message{0, User("cid"), std::string(180, 'z')})},
  };
  for (std::size_t i = 0; i < writes.size(); ++i) {
    std::vector<Message> messages = writes[i].second;
    // Id 0 marks lines still without a number. They get one that is unique across the writes: the
    // third write has 3000 to 3019, the fourth 4000 to 4299, while 42 and 43 stay as they are.
    for (std::size_t n = 0; n < messages.size(); ++n)
      if (messages[n].messageId == 0) messages[n].messageId = static_cast<int>(1000 * (i + 1) + n);
    Write("cid", messages);
  }

  Say("bob", "see you");
  // Dan comes after all the writes, so his history shows what the room hands to a late joiner.
  Arrive("dan");
  ASSERT_TRUE(WaitInRoom("dan"));
  world.Wait(1);
  const std::string cid = User("cid").name;
  // Both honest lines stand unchanged. The forged history adds one line, the empty one removes
  // nothing, three of the twenty spam lines get in, and none of the oversized write does. Bob's
  // last line shows that the chat still works afterwards.
  const std::vector<std::string> expected{honest[0],
                                          honest[1],
                                          cid + ": trust me",
                                          cid + ": spam",
                                          cid + ": spam",
                                          cid + ": spam",
                                          User("bob").name + ": see you"};
  for (const std::string name : {"ann", "bob", "dan"}) EXPECT_EQ(Lines(name), expected) << name;
}

// Each write as an honest one looks, only far too many: the others take them at a pace that people type,
// and one player's lines never push out all of theirs.
TEST_F(ChatWorld, AFloodOfWritesIsTakenOnlyAtAPaceAndLeavesTheOthersLines) {
  InTheRoom({"ann", "bob", "cid"});
  Say("ann", "meet at the ramp");
  Say("bob", "on my way");
  std::vector<Message> flood;
  // Each write repeats all earlier lines and adds one, as a growing history would: the last holds
  // ids 5000 to 5059. With 0.05 seconds between them the writes take about three seconds.
  for (int i = 0; i < 60; ++i) {
    flood.push_back({5000 + i, User("cid"), "spam " + std::to_string(i)});
    Write("cid", flood, 0.05);
  }
  // Lets a whole pace go by, so that the next line is not held back on account of the flood.
  world.Wait(ChatingManager::kPaceSeconds);
  Say("cid", "sorry");
  for (const std::string name : {"ann", "bob"}) {
    const std::vector<std::string> lines = Lines(name);
    EXPECT_THAT(lines, testing::Contains(User("ann").name + ": meet at the ramp")) << name;
    EXPECT_THAT(lines, testing::Contains(User("bob").name + ": on my way")) << name;
    const auto spam = std::ranges::count_if(
        lines, [](const std::string& line) { return line.find(": spam ") != line.npos; });
    EXPECT_LE(static_cast<std::size_t>(spam), ChatingManager::kLinesPerPace)
        << name << " took no more than a pace of the flood";
    EXPECT_EQ(lines.back(), User("cid").name + ": sorry") << name << " hears cid again once the pace allows";
  }
}

TEST_F(ChatWorld, TheHistoryKeepsTheLatestLinesAndEverySendStillGoesThrough) {
  InTheRoom({"ann", "bob"});
  // Even numbers are ann's and odd ones bob's; each line is its number followed by 400 letters,
  // long enough to be cut.
  for (int i = 0; i < 60; ++i) Say(i % 2 ? "bob" : "ann", std::to_string(i) + std::string(400, 'w'));
  Arrive("cid");
  ASSERT_TRUE(WaitInRoom("cid"));
  world.Wait(1);
  Say("cid", "hello");
  for (const std::string name : {"ann", "bob", "cid"}) {
    const std::vector<std::string> lines = Lines(name);
    ASSERT_EQ(lines.size(), ChatingManager::kMaxMessages) << name;
    // With "hello" there are 61 lines, numbered 0 to 60 in order. Number 11 as the oldest means
    // that 0 to 10 have gone and 50 remain.
    EXPECT_TRUE(lines.front().starts_with(User("bob").name + ": 11www")) << name << " keeps the latest";
    EXPECT_EQ(lines.back(), User("cid").name + ": hello") << name;
    EXPECT_EQ(lines[1].size(), User("ann").name.size() + 2 + ChatingManager::kMaxContentBytes)
        << "a line is cut";
  }
}

}  // namespace
}  // namespace race_test
