/*
 * Calls the web service in memory, request by request, and checks saves, leaderboards, settings
 * and catalogues. The helpers build the request fields, while Score() and Rows() write and read a
 * board through the same requests a player would send. Tests call Restart() where an answer must
 * come from the files in the folder and not from memory. Statuses, reply texts and row order are
 * compared exactly, so a change to any of them shows here.
 */
#include <fmt/core.h>

#include "server/service_fixture.h"

namespace server {
namespace {

using platform::Json;
using support::MarkedSave;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BackendTest : public ServiceFixture {
 protected:
  // Adds the account to whatever fields it is given. The account number contains "secret-", which
  // a test later looks for in the database file.
  static Json::Object SignedIn(Json::Object fields = {}) {
    fields.insert(fields.end(), {{"socialType", "gplayid"}, {"socialID", "secret-account-number"}});
    return fields;
  }
  static Json::Object Upload(const std::string& name) { return {{"Name", name}, {"data", MarkedSave(name)}}; }
  // The page request is JSON packed as text into one field. Doubled braces print as single ones:
  // board "time" and page 1 give {"board": "time", "page": 1}.
  static Json::Object PageOf(const std::string& board, int page) {
    return {{"data", fmt::format(R"({{"board": "{}", "page": {}}})", board, page)}};
  }

  // Uploads a save first, which gives the player the name that the rows show. The value goes out
  // as 30.0 for 30, so a whole number written with a fraction must be accepted, although 1.5 is
  // refused.
  void Score(const std::string& player, const std::string& board, int value) {
    Call("SendUserInfo", player, Upload(player));
    const std::string data = fmt::format(R"({{"board": "{}", "newValue": {}.0}})", board, value);
    ASSERT_TRUE(Call("SetLeaderboardValue", player, {{"data", data}}).Ok());
  }

  std::vector<std::string> Rows(const std::string& board, int page = 1) {
    const Json reply = Ask("GetLeaderboard", "visitor", PageOf(board, page));
    std::vector<std::string> rows;
    for (const Json& user : reply["users"].Items()) {
      rows.push_back(fmt::format("{} {} {}", user["position"].Integer(), user["name"].String(),
                                 user["value"].Integer()));
    }
    return rows;
  }
};

TEST_F(BackendTest, KeepsASaveForEachDeviceAndOneForAnAccountOnAnyDevice) {
  Call("Session", "ann", {{"data", R"({"newSession": true})"}});
  // A player without a save gets a reply with "error code" in its body.
  EXPECT_THAT(Call("GetUserInfo", "ann").body, HasSubstr("error code"));
  // Quotes and SQL in a name must be stored as plain text. The expected reply starts with the
  // three bytes of a UTF-8 byte order mark.
  EXPECT_EQ(Call("SendUserInfo", "ann", Upload("'); DROP TABLE saves; --")).body, "\xEF\xBB\xBFok");
  Call("SendUserInfo", "ann", SignedIn(Upload("account")));
  Restart();

  // Ann's device save and the account's save are kept apart: the signed-in upload did not replace
  // the one made without an account.
  EXPECT_EQ(Ask("GetUserInfo", "ann")["Data"].String(), MarkedSave("'); DROP TABLE saves; --"));
  EXPECT_EQ(Ask("GetUserInfo", "bob", SignedIn()),
            Json(Json::Object{{"Data", MarkedSave("account")}, {"ResponseCode", 1}}));
  // The same device without the sign-in has no save, so fetching the account's save did not give
  // Bob one of his own.
  EXPECT_THAT(Call("GetUserInfo", "bob").body, HasSubstr("error code"));
  // The account number must not be readable in the stored file.
  EXPECT_THAT(*platform::ReadFile(folder / "data/backend.sqlite"), Not(HasSubstr("secret-")));
}

TEST_F(BackendTest, RefusesBadRequestsByStatusAndKeepsWhatItHas) {
  // Gives Ann a save and a score beforehand, so that a refused request that still wrote something
  // would show in the checks after the loop.
  Score("ann", "time", 500);
  const struct {
    const char* type;
    Json::Object fields;
    int status;
  } cases[] = {
      {"GetUserInfo", {{"deviceID", ""}}, 400},
      {"GetUserInfo", {{"deviceID", 5}}, 400},
      {"GetUserInfo", {{"socialType", "gplayid"}}, 400},
      {"GetUserInfo", {{"socialType", "error code"}}, 400},
      {"SendUserInfo", {{"Name", "x"}, {"data", ""}}, 400},
      {"SendUserInfo", {{"Name", "x"}, {"data", "{}"}}, 400},
      {"SendUserInfo", Upload(std::string(1 << 20, 'x')), 413},
      {"Session", {{"data", "{}"}}, 400},
      {"SendPushToken", {{"PushToken", std::string(5000, 'x')}}, 400},
      {"GetScriptables", {{"data_key", "{}"}}, 400},
      {"GetLeaderboard", PageOf("time", 0), 400},
      {"SetLeaderboardValue", {{"data", R"({"board": "time", "newValue": 0})"}}, 400},
      {"SetLeaderboardValue", {{"data", R"({"board": "time", "newValue": 1.5})"}}, 400},
      {"SetLeaderboardValue", {{"data", R"({"board": "points", "newValue": 1e300})"}}, 400},
      {"SetLeaderboardValue", {{"data", R"({"board": "other", "newValue": 1})"}}, 404},
      {"DropEverything", {}, 404},
  };
  for (const auto& bad : cases) {
    const platform::HttpResponse response = Call(bad.type, "ann", bad.fields);
    // Cut to 80 characters because one case carries a megabyte of data.
    EXPECT_EQ(response.status, bad.status) << Json(bad.fields).Dump().substr(0, 80);
    // "error code" is how a missing save is reported, so a refusal must not look like one.
    EXPECT_THAT(response.body, Not(HasSubstr("error code")));
  }
  EXPECT_EQ(service->Handle({.url = "/api/GetUserInfo"}).status, 405);
  EXPECT_EQ(Ask("GetUserInfo", "ann")["Data"].String(), MarkedSave("ann"));
  EXPECT_THAT(Rows("time"), ElementsAre("1 ann 500"));
}

TEST_F(BackendTest, BoardsKeepEachPlayersBestAndTheEarlierOfEqualsLeads) {
  for (const char* board : {"time", "points"}) {
    // The same scores go to both boards. On "time" Bob's 20 came before Ann's 20 and leads, and
    // his later 40 is ignored as worse. On "points" that 40 replaces his 20, while Ann keeps her
    // 30.
    for (const auto& [player, value] :
         {std::pair{"ann", 30}, {"bob", 20}, {"ann", 20}, {"bob", 40}, {"cy", 25}}) {
      Score(player, board, value);
    }
  }
  // Restarts after each pass, so the second pass finds the ranking, ties included, as it was
  // stored.
  for (int run = 0; run < 2; ++run, Restart()) {
    EXPECT_THAT(Rows("time"), ElementsAre("1 bob 20", "2 ann 20", "3 cy 25"));
    EXPECT_THAT(Rows("points"), ElementsAre("1 bob 40", "2 ann 30", "3 cy 25"));
  }
  EXPECT_EQ(Ask("GetAllLeaderboardsUser", "cy")["boards"].Items().size(), 2u);
  EXPECT_EQ(Ask("GetLeaderboardUser", "cy", PageOf("time", 1))["position"], Json(3));
  EXPECT_EQ(Ask("GetLeaderboardUser", "nobody", PageOf("time", 1))["status"], Json(false));
  // Reading an unknown board answers with a false status in the body, whereas setting a value on
  // one gives 404.
  EXPECT_EQ(Ask("GetLeaderboard", "cy", PageOf("other", 1))["status"], Json(false));
}

TEST_F(BackendTest, BoardsComeInPages) {
  // Player p1 gets 1, p2 gets 2 and so on. With 20 rows to a page, places 21 and 22 fall on the
  // second.
  for (int i = 1; i <= 22; ++i) Score(fmt::format("p{}", i), "time", i);
  EXPECT_EQ(Rows("time", 1).size(), 20u);
  EXPECT_THAT(Rows("time", 2), ElementsAre("21 p21 21", "22 p22 22"));
  // Twenty rows times this page number goes far beyond 32 bits; the answer must still be an empty
  // page.
  EXPECT_THAT(Rows("time", 2'000'000'000), ElementsAre());
  // The player's place counts over the whole board, even when the page asked for does not show it.
  EXPECT_EQ(Ask("GetLeaderboard", "p22", PageOf("time", 1))["localUserPos"], Json(22));
  Call("SendUserInfo", "p22", Upload("Zed"));
  EXPECT_THAT(Rows("time", 2), ElementsAre("21 p21 21", "22 Zed 22")) << "a new name shows at once";
}

TEST_F(BackendTest, AGuestsTimesFollowTheSaveIntoTheAccount) {
  Score("phone", "time", 30);
  Score("tablet", "time", 50);
  Score("tablet", "points", 7);
  // Both devices sign in to one account and their scores merge: the better time, 30, stays of 30
  // and 50, and the tablet's 7 points come along. The second name loses its line break and outer
  // spaces and reads "Ann" as well.
  Call("SendUserInfo", "phone", SignedIn(Upload("Ann")));
  Call("SendUserInfo", "tablet", SignedIn({{"Name", " An\nn "}, {"data", MarkedSave("")}}));
  EXPECT_THAT(Rows("time"), ElementsAre("1 Ann 30"));
  EXPECT_THAT(Rows("points"), ElementsAre("1 Ann 7"));
}

TEST_F(BackendTest, TheOperatorsFilesOverrideSettingsAndCatalogues) {
  EXPECT_EQ(Ask("GetSettings", "ann").Dump(), R"({"GlobalArray":{"a":"1","b":"2"}})");
  // Null removes a setting, a value replaces one and a new key adds one. Numbers and booleans are
  // sent as strings. The file takes effect without a restart.
  Write("data/settings.json", R"({"a": null, "b": 2.5, "c": true})");
  EXPECT_EQ(Ask("GetSettings", "ann").Dump(), R"({"GlobalArray":{"b":"2.5","c":"true"}})");
  // A file that does not parse gives an error, not a quiet return to the defaults.
  Write("data/settings.json", "{half");
  EXPECT_EQ(Call("GetSettings", "ann").status, 500);

  // In the reply "~" stands between a catalogue's name and its JSON, so a "~" inside the text is
  // escaped. Line breaks in the file are dropped, and the name that points out of the folder
  // yields nothing.
  Write("data/catalogues/News.json", "{\n\"text\": \"a~b\"\n}");
  Write("data/catalogues/Other.json", "{}");
  EXPECT_EQ(Call("GetScriptables", "ann", {{"data_key", R"({"targetIds": ["News", "../settings"]})"}}).body,
            "\xEF\xBB\xBFNews:~{\"text\":\"a\\u007eb\"}\n");
}

}  // namespace
}  // namespace server
