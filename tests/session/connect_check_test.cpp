/*
 * Hands made-up room listings to mm_Main::CheckRoomForConnect and compares the code that comes
 * back. A helper builds each listing of the table from properties that pass, changed as the case
 * asks, so a case shows just its difference. The listing without properties comes last, since it
 * also leaves an error that is taken and compared.
 */
#include "session/matchmaking/mm_main.h"
#include "session/room_properties.h"
#include "support/app_test.h"

namespace MatchMaking {
namespace {

using platform::Json;
using platform::realtime::ListedRoom;

class ConnectCheckTest : public support::AppTest {
 protected:
  ListedRoom Room(Json::Object changes, int players = 1, int capacity = 10) {
    Json properties = Json::Object{{"map", "FirstCourse"},
                                   {"RoomType", 0},
                                   {"Version", MultiplierSystem::RoomProperty::OwnVersion()},
                                   {"Available", true}};
    for (auto& [key, value] : changes) {
      // A null value removes the key instead of storing null: {"Version", Json()} lists a room
      // with the three other properties.
      if (value.IsNull()) {
        properties.Erase(key);
      } else {
        properties.Set(key, value);
      }
    }
    return {.name = "r", .playerCount = players, .capacity = capacity, .properties = properties};
  }
};

TEST_F(ConnectCheckTest, NamesTheFirstReasonARoomCannotBeJoined) {
  struct Case {
    const char* what;
    ListedRoom room;
    int code;
  };
  // The order of the checks shows where two reasons meet: with 10 of 10 players and no RoomType
  // the answer is NoRoomType, so a missing type wins over a full room.
  const std::vector<Case> cases{
      {"joinable", Room({}), mm_Main::Joinable},
      {"without Available", Room({{"Available", Json()}}), mm_Main::Joinable},
      {"empty", Room({}, 0), mm_Main::Empty},
      {"full", Room({}, 10, 10), mm_Main::Full},
      {"another version", Room({{"Version", "999"}}), mm_Main::OtherVersion},
      {"no version", Room({{"Version", Json()}}), mm_Main::NoVersion},
      {"unavailable", Room({{"Available", false}}), mm_Main::Unavailable},
      {"no room type, and full", Room({{"RoomType", Json()}}, 10, 10), mm_Main::NoRoomType},
      {"a room type as text", Room({{"RoomType", "0"}}), mm_Main::MistypedProperty},
      {"a map as a number", Room({{"map", 3}}), mm_Main::MistypedProperty},
      {"Available as a number", Room({{"Available", 1}}), mm_Main::MistypedProperty},
  };
  for (const Case& test : cases) EXPECT_EQ(mm_Main::CheckRoomForConnect(test.room), test.code) << test.what;

  EXPECT_EQ(mm_Main::CheckRoomForConnect({.name = "bare", .playerCount = 1, .capacity = 2}),
            mm_Main::NoProperties);
  EXPECT_EQ(TakeErrors(), "<MultiplierMainManager> [OnReceivedRoomListUpdate] CustomProperties is null\n");
}

}  // namespace
}  // namespace MatchMaking
