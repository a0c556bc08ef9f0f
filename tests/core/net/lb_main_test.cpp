/*
 * Checks how leaderboard replies are judged and how the cached best score decides whether a new
 * one is sent. Answers are set per step, and the number of requests the backend saw shows what the
 * client let through.
 */
#include "core/net/boards/lb_main.h"

#include "core/net/backend_stub.h"

namespace Leaderboards {
namespace {

using platform::HttpResponse;

class BoardClient : public core::BackendTest {
 protected:
  int Sent(std::string_view type) const {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const auto& request) { return request.first == type; }));
  }
};

TEST_F(BoardClient, AReplyThatReadsAsThePageIsOneWhateverTheNamesSay) {
  answers["GetLeaderboard"] = [](const platform::Json&) {
    // A player's name contains the words of an error reply. The page must still arrive, so a reply
    // is judged by whether it reads as a page, not by searching its text.
    return Text(R"({"status": true, "localUserPos": 4, "users": [
        {"status": true, "name": "error code", "position": 1, "value": 5}]})");
  };
  std::vector<std::string> names;
  lb_Main::GetBoard("time", 1,
                    [&names](const lb_GetBoardClass& page) { names.push_back(page.users.at(0).name); });
  Step(3);
  EXPECT_EQ(names, std::vector<std::string>{"error code"});

  // Plain error text doesn't read as a page: the callback stays silent and an error is logged.
  answers["GetLeaderboard"] = [](const platform::Json&) { return Text("error code 4: no such board"); };
  lb_Main::GetBoard("time", 2, [&names](const lb_GetBoardClass&) { names.push_back("second"); });
  Step(3);
  EXPECT_EQ(names.size(), 1u);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("<lb_Main> [GetBoardResponse] Result: "));
}

TEST_F(BoardClient, AFailedSendPutsTheCachedBestBack) {
  answers["GetLeaderboardUser"] = [](const platform::Json&) {
    return Text(R"({"status": true, "name": "me", "position": 3, "value": 9000})");
  };
  // Fills the cache with the backend's best of 9000. On this board a lower value is better.
  lb_Main::GetUserScore("time", {});
  Step(3);

  answers["SetLeaderboardValue"] = [](const platform::Json&) { return HttpResponse{500, ""}; };
  lb_Main::SendScore("time", 8000, 0);
  Step(3);
  // Counts attempts, so the refused one is included.
  EXPECT_EQ(Sent("SetLeaderboardValue"), 1);
  TakeErrors();

  answers["SetLeaderboardValue"] = [](const platform::Json&) { return Text("ok"); };
  // Had the refused 8000 stayed in the cache, 8500 would look worse and never be sent.
  lb_Main::SendScore("time", 8500, 0);
  Step(3);
  EXPECT_EQ(Sent("SetLeaderboardValue"), 2) << "8500 still beats the 9000 that the backend holds";
  // 8500 was accepted and is now the best, so 8700 is held back and the count stays at two.
  lb_Main::SendScore("time", 8700, 0);
  Step(3);
  EXPECT_EQ(Sent("SetLeaderboardValue"), 2);
}

}  // namespace
}  // namespace Leaderboards
