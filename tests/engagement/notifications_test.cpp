/*
 * Covers push registration and local notifications, each with its own fixture. The push tests run
 * a player against a simulated server and listen in on the token uploads, then restart, switch the
 * setting or deliver a message. The local tests raise game events by name and look at what was
 * scheduled, or let time pass until a notification appears on screen.
 */
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/settings/settings.h"
#include "engagement/notifications/cm_main.h"
#include "engagement/notifications/ln_controller.h"
#include "engagement/notifications/local_push.h"
#include "engagement/notifications/local_schedule.h"
#include "platform/base/files.h"
#include "platform/scene/preferences.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"
#include "support/ui_test.h"
#include "support/world/world_test.h"

namespace CloudMessaging {
namespace {

using GlobalEventSystem::ges_Main;
namespace Keys = GlobalEventSystem::Keys;

class PushTest : public support::WorldTest {
 protected:
  PushTest() {
    platform::MemoryHttp& http = world.Server().Http();
    // The capture copies the server's handler before the assignment replaces it, so uploads are
    // noted and requests still get their real answers.
    http.handler = [this, server = http.handler](const platform::HttpRequest& request) {
      if (request.Path().find("SendPushToken") != std::string_view::npos) sent.push_back(request.body);
      return server(request);
    };
  }

  /// The token of the last registration that was sent, "0" for a cancelled one, "none" before any.
  std::string BackendToken() {
    if (sent.empty()) return "none";
    const std::size_t at = sent.back().find("local-");
    // A token is the 6 characters of "local-" and the 32 that follow. An upload without that
    // prefix is read as a cancelled registration.
    return at == std::string::npos ? "0" : sent.back().substr(at, 6 + 32);
  }
  bool Registered() {
    // Looks at the last upload alone, so it is true at once while an earlier token is still the
    // latest. Wait for the "0" before using it to detect a new registration.
    return world.WaitUntil([&] { return BackendToken().starts_with("local-"); }, 30);
  }

  /// Registration starts with the first upload of the player's data that the backend took.
  bool Started() {
    return world.WaitUntil([&] { return LogHolds("<cm_Main> [Init] Start Initialization"); }, 30);
  }

  // Bodies of the token uploads in the order sent. The list belongs to the fixture and keeps
  // growing across a restart of the player.
  std::vector<std::string> sent;
  // Looked up on each call, so it follows the service of the current run. The reference cast
  // throws if another implementation is registered.
  LocalPush& Push() { return dynamic_cast<LocalPush&>(*platform::Service<platform::PushMessaging>()); }
  bool LogHolds(std::string_view text) {
    return std::ranges::any_of(platform::App::Current().Log().Lines(),
                               [&](const auto& line) { return line.text.find(text) != std::string::npos; });
  }
};

TEST_F(PushTest, TheTokenReachesTheBackendOnceAndIsForgottenWhenSwitchedOff) {
  support::TestPlayer& ann = world.Player("ann");
  ASSERT_TRUE(Registered());
  const std::string token = BackendToken();
  EXPECT_EQ(Push().TokensGiven(), 1);
  EXPECT_FALSE(LogHolds(token));

  // The next start sends the kept token without asking the push service.
  world.Restart(ann);
  ASSERT_TRUE(Started());
  world.Wait(1);
  // The count starts again with the new run, so 0 means the token came from the saved file. The
  // two uploads are one from each run.
  EXPECT_EQ(Push().TokensGiven(), 0);
  EXPECT_EQ(sent.size(), 2);
  EXPECT_EQ(BackendToken(), token);

  // A value that is not a bool comes first, and the switch has to keep working after it.
  ges_Main::Call(Keys::kPushNotificationsEnabled, {std::string("yes")});
  ges_Main::Call(Keys::kPushNotificationsEnabled, {false});
  EXPECT_TRUE(world.WaitUntil([&] { return BackendToken() == "0"; }));
  EXPECT_FALSE(platform::FileExists(ann.Folder() / cm_Main::kTokenFile));
  // The fallback is 1, so a 0 can come only from a stored value.
  EXPECT_EQ(platform::Preferences::GetInt(cm_Main::kEnableKey, 1), 0);

  ges_Main::Call(Keys::kPushNotificationsEnabled, {true});
  ASSERT_TRUE(Registered());
  // Switching off deleted the token file, so switching on again has to obtain a different token.
  EXPECT_NE(BackendToken(), token);
}

TEST_F(PushTest, SwitchedOffBeforeTheFirstUploadItStaysOff) {
  // The setting is changed during launch, before the first upload that starts registration.
  world.onLaunch = [](support::TestPlayer&) { CustomSettings::Settings::SetSetting("PushNotifications", 0); };
  world.Player("ann");
  ASSERT_TRUE(Started());
  world.Wait(1);
  EXPECT_EQ(Push().TokensGiven(), 0);
  EXPECT_NE(BackendToken().substr(0, 6), "local-");
}

TEST_F(PushTest, AMessageIsLoggedWithoutItsData) {
  world.Player("ann");
  ASSERT_TRUE(Registered());
  // Both payload fields contain the word "secret", so one search of the log covers the two.
  platform::PushMessage message{.messageId = "m1", .rawData = "raw-secret", .data = {{"key", "data-secret"}}};
  message.notification = platform::PushMessage::Notification{.title = "Hello"};
  Push().Deliver(message);
  EXPECT_TRUE(LogHolds("msg.MessageId m1"));
  EXPECT_TRUE(LogHolds("msg.Notification.Title Hello"));
  EXPECT_FALSE(LogHolds("secret"));
}

}  // namespace
}  // namespace CloudMessaging

namespace LocalNotifications {
namespace {

class LocalNotificationsTest : public support::UiTest {
 protected:
  LocalNotificationsTest() {
    platform::Service<platform::NotificationScheduler>() = std::make_shared<LocalSchedule>();
    Spawn(R"({"template": "boot/MessageCanvas"})");
    // The first entry has no TimeFormat and its fractional delays count as seconds. The ids
    // expected below are positions in this list, counted from 1.
    Spawn(R"({"components": {"DueNotifications": {}, "ln_Controller": {"NotificationsList": [
      {"EventName": "First", "Title": "One", "Text": "1"},
      {"EventName": "Second", "Title": "Two", "Text": "2", "TimeFormat": "Minutes"},
      {"EventName": "Third", "Title": "Three", "Text": "3", "TimeFormat": "Hours"}]}}})");
    Step();
  }

  /// The delay of the only pending notification, and its id.
  static std::pair<long, int> Pending() {
    const std::vector<LocalSchedule::Entry> entries = LocalSchedule::Pending();
    // No entry and several entries both give -1, so a case passes only with exactly one
    // notification pending.
    if (entries.size() != 1) return {-1, -1};
    const double now = platform::App::Current().DeviceClock().Now().UnixSeconds();
    return {std::lround(entries[0].due - now), entries[0].id};
  }
};

TEST_F(LocalNotificationsTest, AnEventSchedulesItsNotificationAfterItsDelay) {
  struct Case {
    const char* event;
    platform::Value delay;
    long seconds;
    int id;
  };
  // A fractional delay is scaled by the entry's format: 1.5 hours is 5400 seconds and 0.25 minutes
  // is 15. A whole number is taken as seconds whatever the format, so 2 for the hourly entry stays
  // 2. Halves go to the even second: 0.5 becomes 0, while 1.5 and 2.5 both become 2.
  const std::vector<Case> cases{{"Third", 1.5, 5400, 3}, {"Third", 2, 2, 3},   {"First", 0.5, 0, 1},
                                {"First", 1.5, 2, 1},    {"First", 2.5, 2, 1}, {"Second", 0.25, 15, 2}};
  for (const Case& test : cases) {
    // Clears what the previous case scheduled, since Pending expects a single entry.
    platform::Preferences::Delete(LocalSchedule::kKey);
    GlobalEventSystem::ges_Main::Call(test.event, {test.delay});
    EXPECT_EQ(Pending(), std::make_pair(test.seconds, test.id)) << test.event;
  }
  platform::Preferences::Delete(LocalSchedule::kKey);
  GlobalEventSystem::ges_Main::Call("First", {std::string("soon")});
  GlobalEventSystem::ges_Main::Call("First");
  // Switched off last, because the setting would otherwise hide whether the text delay and the
  // missing delay were refused on their own.
  CustomSettings::Settings::SetSetting("PushNotifications", 0);
  GlobalEventSystem::ges_Main::Call("First", {5});
  EXPECT_TRUE(LocalSchedule::Pending().empty());
}

TEST_F(LocalNotificationsTest, ADueNotificationIsShownOnce) {
  // 1.0 is fractional and means one minute, while the whole number 2 means two seconds. After 3.5
  // seconds just the first entry's notification is due, and the other is still pending at the end.
  GlobalEventSystem::ges_Main::Call("Second", {1.0});
  GlobalEventSystem::ges_Main::Call("First", {2});
  Wait(3.5);
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains("One"));
  EXPECT_THAT(platform::VisibleTexts(), testing::Not(testing::Contains("Two")));
  Tap("Ok");
  // Leaves time for the notification to come back if closing it had not finished with it.
  Wait(2);
  EXPECT_THAT(platform::VisibleTexts(), testing::Not(testing::Contains("One")));
  EXPECT_EQ(LocalSchedule::Pending().size(), 1);
}

}  // namespace
}  // namespace LocalNotifications
