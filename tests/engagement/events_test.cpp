/*
 * Follows in-game events from the catalogue through grant, announcement and stored state, with the
 * clock at a known time. A test writes a list of events, starts a new run so that the list is
 * read, and then asks for the next available event or opens one directly. Saved state and currency
 * live in one folder that outlasts the runs, which lets the tests tell a repeated grant from a
 * remembered one.
 */
#include <fmt/core.h>

#include "core/app/server_time_pinger.h"
#include "core/save/store/saving_storage.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "core/ui/windows/ui_panel_loader.h"
#include "economy/currency/currency_main.h"
#include "economy/economy_test.h"
#include "engagement/events/in_game_events_main.h"
#include "engagement/events/in_game_events_storage.h"
#include "engagement/events/in_game_events_ui.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace InGameEventsSystem {
namespace {

using Utility::SavingStorage;

/// The test clock reads 2027-01-04 12:00:00.
class EventsTest : public support::EconomyTest {
 protected:
  EventsTest() {
    Catalogue("TotalItemsStorage",
              R"({"items": [{"id": "soft", "typeInfo": "currency", "displayName": "Coins"}]})");
    // The balance starts at 100, so the totals in the tests are 100 plus the grants made so far.
    Catalogue("CurrencyStorage", R"({"currencies": [{"type": "soft", "value": 100}]})");
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Step();
  }

  /// Events of the form {id, begin, end} with a grant of `coins` each, announced in `popUp`.
  static std::string Event(const std::string& id, const std::string& begin, const std::string& end,
                           int coins = 10, const std::string& popUp = "RewardPopUp", bool active = true) {
    // Doubled braces are fmt's escape for literal ones, and a bool is formatted as true or false,
    // which is valid JSON as it stands.
    return fmt::format(
        R"({{"id": "{}", "active": {}, "displayName": "{} title", "_beginDate": "{}", "_endDate": "{}",)"
        R"( "action": "add;{}", "actionInfo": "soft", "displayPopUpName": "{}"}})",
        id, active, id, begin, end, coins, popUp);
  }
  // Replaces the whole list. Call NewRun afterwards, because a running game keeps the list it has
  // read.
  void List(const std::vector<std::string>& events) {
    std::string joined;
    for (const std::string& event : events) joined += (joined.empty() ? "" : ", ") + event;
    Catalogue("InGameEventsStorage", "{\"_events\": [" + joined + "]}");
  }
  /// A new run of the game on the same data, which reads the list again.
  void NewRun() {
    // Restarting on the same folder keeps the saves. The message canvas is spawned again, as in
    // the constructor, before a test asks for a pop-up.
    Restart(folder.Path());
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Step();
  }
  // The id under which the state of an event is saved, worked out from the parsed record; it is
  // not the plain "id" field.
  static std::string IdOf(const std::string& event) {
    return platform::ParseRecord<InGameEvent>(event).value().CalculatedId();
  }
  static int Coins() { return Marketplace::CurrencyMain::GetCurrency(Marketplace::CostType::soft); }
  // Gives an empty string both without a pop-up and for a pop-up without a header.
  static std::string Header() {
    auto* popUp = UI::Messages::MessageManager::MessageObject();
    return popUp && popUp->headerField ? popUp->headerField->text.Get() : "";
  }
  /// Closes what the menu entry opened; false when it opened nothing.
  bool Closed() {
    auto* popUp = UI::Messages::MessageManager::MessageObject();
    if (!popUp) return false;
    popUp->Close(true);
    // Gives the pop-up time to go away, so that a later lookup does not find the one just closed.
    Wait(1);
    return true;
  }

  support::TempFolder folder;
};

TEST_F(EventsTest, AWindowHoldsBothOfItsBounds) {
  // Using the clock's own reading as a bound tests equality: a window that begins or ends at this
  // very moment is still available.
  const std::string now = Helpers::ServerTimePinger::GetDateTime().ToIso();
  // The third case ends at 11:59:59 AM, one second before the clock's noon, and the fourth begins
  // one second after it, so both are unavailable. An inactive event stays unavailable inside its
  // window, and so does one whose begin date cannot be read.
  struct Case {
    std::string begin, end;
    bool active;
    EventState state;
  } const cases[] = {
      {now, "2027-01-05 00:00:00", true, EventState::Available},
      {"2027-01-01 00:00:00", now, true, EventState::Available},
      {"1/1/2027 12:00:00 AM", "1/4/2027 11:59:59 AM", true, EventState::NonAvailable},
      {"2027-01-04 12:00:01", "2027-02-01 00:00:00", true, EventState::NonAvailable},
      {"2027-01-01 00:00:00", "2027-02-01 00:00:00", false, EventState::NonAvailable},
      {"soon", "2027-02-01 00:00:00", true, EventState::NonAvailable},
  };
  for (const Case& c : cases) {
    const std::optional<InGameEvent> event =
        platform::ParseRecord<InGameEvent>(Event("e", c.begin, c.end, 10, "RewardPopUp", c.active));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->State(), c.state) << c.begin << " to " << c.end;
  }
}

TEST_F(EventsTest, EveryLiveEventIsGrantedAtOnceAndAnnouncedOneEntryAtATime) {
  List({Event("first", "2027-01-01", "2027-01-10", 10), Event("ended", "2026-12-01", "2026-12-31", 20),
        Event("second", "2027-01-02", "2027-01-08", 30)});
  NewRun();
  EXPECT_TRUE(InGameEventsMain::DisplayAvailableEvent());
  // Both live events are paid in the one call, 100 + 10 + 30, though just the first is announced;
  // the 20 coins of the ended one are left out.
  EXPECT_EQ(Coins(), 140);
  EXPECT_EQ(Header(), "first title");
  EXPECT_TRUE(Closed());
  // A restart between the grant and the announcement grants nothing more.
  NewRun();
  EXPECT_TRUE(InGameEventsMain::DisplayAvailableEvent());
  EXPECT_EQ(Header(), "second title");
  EXPECT_TRUE(Closed());
  // Both live events have now been announced, so there is nothing left to show and no pop-up
  // opens.
  EXPECT_FALSE(InGameEventsMain::DisplayAvailableEvent());
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Coins(), 140);
  // New dates are a new event.
  List({Event("first", "2027-01-01", "2027-01-11", 10)});
  NewRun();
  EXPECT_TRUE(InGameEventsMain::DisplayAvailableEvent());
  EXPECT_EQ(Coins(), 150);
}

TEST_F(EventsTest, TheStateOfAnUnlistedEventLastsUntilItsEnd) {
  const std::string server = Event("server", "2027-01-01 00:00:00", "2027-01-10 00:00:00", 50);
  const std::string over = Event("over", "2026-12-01 00:00:00", "2026-12-31 00:00:00", 5);
  const std::string local = Event("local", "2027-01-01 00:00:00", "2027-01-20 00:00:00", 5);
  List({server, over});
  NewRun();
  InGameEventsMain::DisplayEvent(*InGameEventsStorage::GetEvent("over"));  // Stored, though it has ended.
  EXPECT_TRUE(InGameEventsMain::DisplayAvailableEvent());
  // 100 + 50 from the server event. Opening the ended event above saved a state for it but did not
  // pay its 5 coins.
  EXPECT_EQ(Coins(), 150);
  // A start without the server's list, while another event is live.
  List({local});
  NewRun();
  EXPECT_TRUE(InGameEventsMain::DisplayAvailableEvent());
  // The server event is missing from the list, but its end on the 10th lies ahead, so its state is
  // kept. The other one ended in December, so its state is removed.
  EXPECT_TRUE(SavingStorage::TryGetValue(IdOf(server)));
  EXPECT_FALSE(SavingStorage::TryGetValue(IdOf(over)));
  // With the server event listed again, its kept state prevents a second grant of 50. The balance
  // is 150 plus the 5 of the local event.
  List({server, local});
  NewRun();
  EXPECT_FALSE(InGameEventsMain::DisplayAvailableEvent());
  EXPECT_EQ(Coins(), 155);
}

TEST_F(EventsTest, AnEventOpenedFromTheListIsGrantedFirst) {
  List({Event("listed", "2027-01-01", "2027-01-10", 25)});
  NewRun();
  // Opened directly, before DisplayAvailableEvent has run, the event still has to be paid: 100 +
  // 25. Opening it again pays nothing.
  InGameEventsMain::DisplayEvent(*InGameEventsStorage::GetEvent("listed"));
  EXPECT_EQ(Coins(), 125);
  EXPECT_EQ(InGameEventsStorage::GetEvent("listed")->State(), EventState::Shown);
  InGameEventsMain::DisplayEvent(*InGameEventsStorage::GetEvent("listed"));
  EXPECT_EQ(Coins(), 125);
}

TEST_F(EventsTest, APopUpThatTheGameDoesNotShipOpensNothing) {
  // Each name serves as both event id and pop-up name, and two of them contain path separators.
  // The event still counts as shown, so it does not come up again, and no error is logged.
  for (const std::string name : {"NoSuchPopUp", "events/EventBlock", "../config/Theme"}) {
    List({Event(name, "2027-01-01", "2027-01-10", 5, name)});
    NewRun();
    EXPECT_TRUE(InGameEventsMain::DisplayAvailableEvent()) << name;
    EXPECT_FALSE(Closed()) << name;
    EXPECT_EQ(InGameEventsStorage::GetEvent(name)->State(), EventState::Shown);
  }
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(EventsTest, TheListShowsTheLiveEventsWithTheirTimeAndClosesWhenThereAreNone) {
  // The live event ends 24 hours and half a second after the clock's noon. The spare half second
  // covers the frames stepped before the first reading; a second later the remainder is cut down
  // to 23:59:59. Hours are not carried into days.
  List({Event("soon", "2027-02-01", "2027-02-10"), Event("live", "2027-01-01", "2027-01-05T12:00:00.500")});
  NewRun();
  Utility::UIPanelLoader::Load("events/EventsWindow");
  Step(2);
  const std::vector<InGameEventUiBlock*> blocks = platform::FindAll<InGameEventUiBlock>();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->headerField->text, "live title");
  EXPECT_EQ(blocks[0]->timer->text, "24:00:00");
  Wait(1);
  EXPECT_EQ(blocks[0]->timer->text, "23:59:59");

  List({Event("soon", "2027-02-01", "2027-02-10")});
  NewRun();
  Utility::UIPanelLoader::Load("events/EventsWindow");
  // With no live event the window closes by itself, so no instance of it is left after the wait.
  Wait(1);
  EXPECT_TRUE(platform::FindAll<InGameEventsUIMain>().empty());
}

}  // namespace
}  // namespace InGameEventsSystem
