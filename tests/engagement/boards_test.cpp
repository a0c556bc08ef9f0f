/*
 * Drives the leaderboard pop-up and the player name controls against canned backend answers. The
 * fixture's constructor registers the answers, and these read the fixture's page sizes and failing
 * boards when a request comes in, so a test fills those before it opens a board. The tests then
 * turn pages or switch boards, let time pass with Step or Wait, and compare the visible rows and
 * the recorded requests with what the answers sent.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "core/net/backend_stub.h"
#include "core/net/social/social_api_main.h"
#include "core/ui/messages/message_manager.h"
#include "engagement/boards/lb_display.h"
#include "engagement/boards/social_api_mono.h"
#include "platform/scene/world.h"
#include "support/recorder.h"

namespace SocialSystem {
namespace {

using platform::Json;

/// The boards pop-up against a backend whose pages hold so many entries, named after their board and
/// place; the player stands second on every board.
class BoardsTest : public core::BackendTest {
 protected:
  BoardsTest() {
    Spawn(R"({"template": "boot/MessageCanvas"})");
    // The request carries its parameters as JSON text inside the "data" string of the JSON body,
    // hence the second parse. Text that does not parse becomes an empty value instead of stopping
    // the test.
    answers["GetLeaderboard"] = [this](const Json& body) {
      const Json data = Json::Parse(body["data"].String()).value_or(Json());
      const std::string board = data["board"].String();
      const auto page = static_cast<int>(data["page"].Integer());
      if (failing.contains(board)) return platform::HttpResponse{500, ""};
      Json reply = Json::Object{{"status", true}, {"localUserPos", 2}};
      Json::Array& users = reply.Set("users", {}).EditItems();
      // Indexing the map adds a size of 0 for a page that no test has set, so such a page is a
      // successful reply without entries, not an error.
      for (int k = 0; k < sizes[{board, page}]; ++k) {
        // Places run on across pages of 20: the first entry of page 2 gets (2 - 1) * 20 + 0 + 1 =
        // 21.
        const int place = (page - 1) * 20 + k + 1;
        users.push_back(Json::Object{{"status", true},
                                     {"name", fmt::format("{} {}", board, place)},
                                     {"position", place},
                                     {"value", 1000 + place}});
      }
      return Text(reply.Dump());
    };
    answers["GetAllLeaderboardsUser"] = [](const Json&) { return Text(R"({"status": true, "boards": []})"); };
    answers["SetLeaderboardValue"] = [](const Json&) { return Text("ok"); };
    answers["GetLeaderboardUser"] = [](const Json&) {
      return Text(R"({"status": true, "name": "old name", "position": 2, "value": 1002})");
    };
    Step();
  }

  // Counts by the name in the first half of each recorded request, whatever board or page was
  // asked for.
  int PageRequests() const {
    return static_cast<int>(
        std::ranges::count(requests, "GetLeaderboard", &decltype(requests)::value_type::first));
  }
  // Hidden rows are skipped, so a short page after a full one yields just its own entries, in the
  // order of the row list.
  static std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const auto& row : LBDisplay::BaseDisplay()->LBUiBlocks()) {
      if (row->Shown()) names.push_back(row->nameField->PlainText());
    }
    return names;
  }

  // Entries per board id and page, with pages counted from 1.
  std::map<std::pair<std::string, int>, int> sizes;
  // Boards listed here answer with status 500, whatever size is set for them.
  std::set<std::string> failing;
};

TEST_F(BoardsTest, PagesTurnOneAtATimeAndThePlayersRowsShowTheNameAsSet) {
  sizes[{"FirstCourse", 1}] = 20;
  // Page 2 holds places 21 to 23, and page 3 is left unset so that it comes back empty.
  sizes[{"FirstCourse", 2}] = 3;
  SocialApiMain::EditLocalUserName("<i>Me</i>");
  LBDisplay::ShowLeaderboards();
  Wait(1);
  LBDisplay* display = LBDisplay::Instance();
  ASSERT_NE(display, nullptr);
  LBDisplayBase& base = *LBDisplay::BaseDisplay();
  EXPECT_EQ(display->headerField->text, "First Steps");
  std::vector<std::string> names = ShownNames();
  ASSERT_EQ(names.size(), 20u) << "rows beyond the template's are made";
  EXPECT_EQ(names[0], "FirstCourse 1");
  // The backend calls this entry "FirstCourse 2", but it stands at localUserPos, so the name set
  // on the device replaces the one received. The tags must come out as typed characters, not as
  // italics.
  EXPECT_EQ(names[1], "<i>Me</i>") << "the player's own row, as written";
  EXPECT_EQ(base.localScoreBlock->nameField->PlainText(), "<i>Me</i>");
  // The player's value is 1002 in both the page reply and the single-user reply, and this board
  // shows it as 1.00.
  EXPECT_EQ(base.localScoreBlock->scoreField->text, "1.00");
  EXPECT_FALSE(display->FirstRefresh());

  // Taken after the first load, so the check below does not depend on how many requests the
  // opening made.
  const int asked = PageRequests();
  display->ChangePage(-1);
  Step(3);
  EXPECT_EQ(base.Page(), 1);
  EXPECT_EQ(PageRequests(), asked) << "there is no page before the first";

  // Both calls come before time passes. The first turns to page 2 and the second is ignored; were
  // it queued or added, page 3 would show and the list would be empty.
  display->ChangePage(1);
  display->ChangePage(1);
  Wait(1);
  EXPECT_EQ(base.Page(), 2) << "a second change waits until the list allows it";
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"FirstCourse 21", "FirstCourse 22", "FirstCourse 23"}));

  display->ChangePageAllowed(true);
  // The threshold is exclusive: 0.5 leaves the page alone, 0.6 turns it. The refused swipe does
  // not use up the permission given above, since the next one works without asking again.
  display->TryLoadPage(platform::Vec3(0, 0.5f, 0));
  EXPECT_EQ(base.Page(), 2) << "a swipe of exactly half the screen turns nothing";
  display->TryLoadPage(platform::Vec3(0, 0.6f, 0));
  Wait(1);
  EXPECT_EQ(base.Page(), 3);
  EXPECT_TRUE(ShownNames().empty());
  EXPECT_TRUE(platform::FindObject("Empty")->Active());
}

TEST_F(BoardsTest, OnlyTheLatestRequestIsShownAndAFailedOneEndsTheLoading) {
  sizes[{"SkyLift", 1}] = 8;
  sizes[{"LongFall", 1}] = 2;
  LBDisplay::ShowLeaderboards();
  Wait(1);
  // The delay is raised just for the Sky Lift request, so its reply arrives after that of Long
  // Fall. Waiting 3 seconds outlasts the 2 second delay, so the late reply has had its chance to
  // overwrite the rows.
  http->delay = 2;
  LBDisplay::ShowLeaderboard("SkyLift");
  http->delay = 0;
  LBDisplay::ShowLeaderboard("LongFall");
  Wait(3);
  EXPECT_EQ(LBDisplay::BaseDisplay()->LocalLeaderboard()->id, "LongFall");
  const std::vector<std::string> names = ShownNames();
  ASSERT_EQ(names.size(), 2u) << "the late page of Sky Lift is dropped";
  EXPECT_EQ(names[0], "LongFall 1");

  // A failed request still has to clear the loading state and the two Long Fall rows, or the old
  // entries would stand under the new board.
  failing.insert("Ferries");
  LBDisplay::ShowLeaderboard("Ferries");
  Wait(1);
  EXPECT_FALSE(LBDisplay::BaseDisplay()->Loading());
  EXPECT_TRUE(ShownNames().empty());
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("GetBoardResponse"));

  // An unknown id leaves the current board selected, even though that board's own page failed to
  // load.
  LBDisplay::ShowLeaderboard("NoSuchBoard");
  Step(3);
  EXPECT_EQ(LBDisplay::BaseDisplay()->LocalLeaderboard()->id, "Ferries");
}

TEST_F(BoardsTest, AnIdWithoutABoardOpensNothing) {
  LBDisplay::ShowLeaderboard("NoSuchBoard");
  SocialApiMono::ShowMapRecords("NoSuchMap");
  Wait(1);
  EXPECT_EQ(LBDisplay::Instance(), nullptr);
  EXPECT_EQ(UI::Messages::MessageManager::MessageObject(), nullptr);
}

TEST_F(BoardsTest, TheNameControlsRaiseAndStoreOnlyRealNames) {
  platform::SceneObject& object = Spawn(R"({"components": {
      "SocialApiMono": {"onUserNameUpdate": "Recorder.Note", "LeaderboardId": "FirstCourse"},
      "Text": {"text": "  "}}})");
  Step();
  auto& mono = *object.Get<SocialApiMono>();
  // Empties the recorder, so the next Take holds just what the two calls below raise.
  support::Recorder::Take();
  mono.GenerateFromString("");
  mono.GenerateFromString("Zed");
  EXPECT_EQ(support::Recorder::Take(), "Zed ");

  const std::string before = SocialApiMain::GetLocalUserName();
  mono.EditLocalUserName(object.Get<platform::Text>());
  EXPECT_EQ(SocialApiMain::GetLocalUserName(), before) << "a blank name changes nothing";
  // The blanks around the name are trimmed before it is stored.
  object.Get<platform::Text>()->text = " Zed ";
  mono.EditLocalUserName(object.Get<platform::Text>());
  EXPECT_EQ(SocialApiMain::GetLocalUserName(), "Zed");

  mono.IncreaseLocalScore(1200);
  EXPECT_EQ(SocialApiMain::GetLocalUserScore("FirstCourse")->score, 1200);
  // Increases add up, 1200 + 5 = 1205, and go to the board named by the component's LeaderboardId.
  mono.IncreaseLocalScore(5);
  EXPECT_EQ(SocialApiMain::GetLocalUserScore("FirstCourse")->score, 1205);
}

}  // namespace
}  // namespace SocialSystem
