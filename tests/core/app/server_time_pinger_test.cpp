/*
 * Tests the game clock that ServerTimePinger sets from the backend's GetTime answer. StartWith
 * installs an answer, spawns the component and steps it; the tests then replace the answer, move
 * the fake device clock or cut the network, and look at ServerConnectionReached and GetDateTime.
 * The tests of time texts need no app.
 */
#include "core/app/server_time_pinger.h"

#include "core/net/backend_stub.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "support/recorder.h"

namespace Helpers {
namespace {

using platform::DateTime;

class GameClock : public core::BackendTest {
 protected:
  /// Starts the clock with the backend's answer to `GetTime`.
  void StartWith(platform::HttpResponse reply) {
    answers["GetTime"] = [reply](const platform::Json&) { return reply; };
    Spawn(R"json({"components": {"ServerTimePinger": {"onLoadingFinsih": "Recorder.Note(ended)"}}})json");
    Step(4);
  }

  static const DateTime kServerTime;
};

const DateTime GameClock::kServerTime = *DateTime::FromCalendar({2031, 5, 6, 10});

TEST_F(GameClock, OnlyADateWithoutErrorSetsTheTimeAndEveryReplyEndsTheStep) {
  struct Case {
    platform::HttpResponse reply;
    bool reached;
  };
  // A valid date is not enough by itself: the second case puts one behind an error text, and the
  // last sends one with status 503.
  const Case cases[] = {{{200, kServerTime.ToString()}, true},
                        {{200, "error 7: " + kServerTime.ToString()}, false},
                        {{200, "soon"}, false},
                        {{200, ""}, false},
                        {{503, kServerTime.ToString()}, false}};
  for (const Case& test : cases) {
    // Restarts and reconnects so that one case's result does not carry over into the next.
    Restart({});
    Connect();
    StartWith(test.reply);
    EXPECT_EQ(support::Recorder::Take(), "ended ") << test.reply.body;
    EXPECT_EQ(ServerTimePinger::ServerConnectionReached(), test.reached) << test.reply.body;
    if (!test.reached) {
      // Without a server time the clock falls back on the device's.
      EXPECT_EQ(ServerTimePinger::GetDateTime(), clock.Now());
    }
    TakeErrors();
  }
}

// A start without the server asks again until it answers, and a lost server is noticed while the game runs.
TEST_F(GameClock, TheConnectionFollowsTheServerWhileTheGameRuns) {
  const platform::HttpResponse refused{.networkError = "Couldn't connect to server"};
  StartWith(refused);
  EXPECT_EQ(support::Recorder::Take(), "ended ");
  EXPECT_FALSE(ServerTimePinger::ServerConnectionReached());

  answers["GetTime"] = [](const platform::Json&) {
    return platform::HttpResponse{200, kServerTime.ToString()};
  };
  Wait(6);
  EXPECT_TRUE(ServerTimePinger::ServerConnectionReached());
  // The retry can land anywhere within the six seconds waited, hence the wide tolerance.
  EXPECT_NEAR(ServerTimePinger::GetDateTime().SecondsSince(kServerTime), 0, 6)
      << "the late time sets the clock";
  // The earlier Take emptied the recorder, so a second "ended" would show up here.
  EXPECT_EQ(support::Recorder::Take(), "") << "the loading step ended once";

  answers["GetTime"] = [refused](const platform::Json&) { return refused; };
  Wait(16);
  EXPECT_FALSE(ServerTimePinger::ServerConnectionReached());

  answers["GetTime"] = [](const platform::Json&) {
    return platform::HttpResponse{200, "1/1/2040 1:00:00 PM"};
  };
  Wait(6);
  EXPECT_TRUE(ServerTimePinger::ServerConnectionReached());
  // The new answer lies years after kServerTime. Had the clock adopted it, the difference would be
  // far above 60; running on from its first time, it has counted less than half a minute.
  EXPECT_LT(ServerTimePinger::GetDateTime().SecondsSince(kServerTime), 60)
      << "the clock keeps its first time";
  TakeErrors();
}

TEST_F(GameClock, CountsFramesAndTheTimeAwayOnOneClock) {
  StartWith({200, kServerTime.ToString()});
  Wait(90);
  EXPECT_NEAR(ServerTimePinger::GetDateTime().SecondsSince(kServerTime), 90, 0.1);

  platform::Slot<platform::Device>().networkReachable = false;
  // No step runs in between, so the lost network must show at once.
  EXPECT_FALSE(ServerTimePinger::ServerConnectionReached());
  platform::Slot<platform::Device>().networkReachable = true;

  // The device's calendar jumps a day while the game is away for ten minutes; only the ten minutes count.
  app->SetPaused(true);
  clock.Advance(600);
  clock.SetNow(clock.Now().AddSeconds(86400));
  app->SetPaused(false);
  Step();
  // 90 seconds of play and 600 away make 690; the 86400 of the calendar jump must not appear.
  EXPECT_NEAR(ServerTimePinger::GetDateTime().SecondsSince(kServerTime), 690, 0.1);
}

TEST(TimeTexts, CarryHundredthsAndCutSeconds) {
  // A plain number is shown as seconds and hundredths. 65.5 stays at 65 seconds, with no minutes
  // split off, and 7.996 rounds up to 800 hundredths, which carries into "08:00".
  EXPECT_EQ(ServerTimePinger::GenerateDisplayTime(7.25), "07:25");
  EXPECT_EQ(ServerTimePinger::GenerateDisplayTime(65.5), "65:50");
  EXPECT_EQ(ServerTimePinger::GenerateDisplayTime(7.996), "08:00");
  // 93784 is 26 * 3600 + 3 * 60 + 4: the hours run past 24 and do not turn into days.
  EXPECT_EQ(ServerTimePinger::GenerateDisplayTime(TimeSpan{93784}), "26:03:04");
  EXPECT_EQ(ServerTimePinger::GenerateDisplayTime(TimeSpan{45}), "00:00:45");
  // FormatTime cuts where the display text above rounds: 125.5 is 2 minutes and 5 seconds, and
  // 59.999 stays at "00:59".
  EXPECT_EQ(ServerTimePinger::FormatTime(125.5f, false), "02:05");
  EXPECT_EQ(ServerTimePinger::FormatTime(125.5f, true), "02:05:500");
  EXPECT_EQ(ServerTimePinger::FormatTime(59.999f, false), "00:59");
}

}  // namespace
}  // namespace Helpers
