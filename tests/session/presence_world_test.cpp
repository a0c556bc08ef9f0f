/*
 * Freezes one of three players twice, for 1.5 and then for 4 seconds, and checks that the record
 * keeps that player the first time and drops them the second.
 */
#include "platform/realtime/views/transform_view.h"
#include "platform/scene/world.h"
#include "session_world.h"

namespace session_test {
namespace {

using testing::SizeIs;

// Without the remote setting, a second of silence counts as offline.
TEST_F(SessionWorldTest, TheMasterKicksAPlayerWhoStaysSilentAndSparesOneWhoAnswers) {
  for (const char* name : {"ann", "bob", "cid"}) {
    Arrive(name);
    ASSERT_TRUE(WaitInRoom(name)) << name;
    SpawnCharacter(name);
  }
  world.Wait(2);

  world.Player("cid").frozen = true;
  world.Wait(1.5);
  world.Player("cid").frozen = false;
  world.Wait(3);
  EXPECT_THAT(RecordUsers("ann"), SizeIs(3));

  world.Player("cid").frozen = true;
  world.Wait(4);
  for (const char* name : {"ann", "bob"}) {
    world.Player(name);
    // Two figures are left, ann's and bob's: the kicked player's character goes too.
    EXPECT_EQ(platform::FindAll<platform::realtime::TransformView>().size(), 2u) << name;
    EXPECT_THAT(RecordUsers(name), SizeIs(2)) << name;
  }
}

}  // namespace
}  // namespace session_test
