/*
 * Drives the menu through UIMain: section paths, Escape, pop-ups asked for by a button, and what
 * happens when a menu first appears. In the Navigator fixture the open and close events of three
 * sections write words to Recorder, so the order of effects can be read from one string. Reports
 * are compared through the static queue of am_Stratum. The MenuEntry tests spawn their own UIMain,
 * because they check what its start sets off.
 */
#include "core/analytics/am_stratum.h"
#include "core/audio/music_in_game.h"
#include "core/ui/messages/message_manager.h"
#include "core/ui/navigation/menu_entry_hooks.h"
#include "core/ui/navigation/ui_main.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace {

using AppQuellicStratum::am_Stratum;
using support::Recorder;

class Navigator : public support::UiTest {
 protected:
  Navigator() {
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"json({"components": {"UIMain": {"sections": [
      {"path": "cases", "open": "Recorder.Note(open-cases)", "close": "Recorder.Note(close-cases)"},
      {"path": "customization", "open": "Recorder.Note(open-customization)", "close": "Recorder.Note(close-customization)"},
      {"path": "shop", "open": "Recorder.Note(open-shop)", "close": "Recorder.Note(close-shop)"}]}}})json");
    Step();
    // The queue is static, so whatever start-up put there is dropped; the tests can then compare
    // its whole content.
    am_Stratum::Queue().clear();
  }
  static UIMain& Main() { return *UIMain::Instance(); }
  static am_Stratum::EventClass Sent(std::string label, std::string key, std::string value) {
    return {.Label = std::move(label), .EventDic = {{std::move(key), std::move(value)}}};
  }
};

TEST_F(Navigator, APathOpensItsSectionsInListOrderOnePerFrameAndIsReported) {
  // The order comes from the fixture's list, not from the path: cases opens at once, customization
  // a frame later, shop a frame after that. The unknown last name opens nothing, and three more
  // frames show that no late event follows.
  UIMain::GoToSection("customization/shop/cases/nothing");
  EXPECT_EQ(Recorder::Take(), "open-cases ");
  Step();
  EXPECT_EQ(Recorder::Take(), "open-customization ");
  Step();
  EXPECT_EQ(Recorder::Take(), "open-shop ");
  Step(3);
  EXPECT_EQ(Recorder::Take(), "");
  Main().OpenSection("shop");
  // A longer path is reported by its first two names, a single name with the value Open.
  // lastSections keeps the path whole, unknown name included.
  EXPECT_THAT(am_Stratum::Queue(), testing::ElementsAre(Sent("OpenSection", "customization", "shop"),
                                                        Sent("OpenSection", "shop", "Open")));
  EXPECT_THAT(Main().lastSections, testing::ElementsAre("customization/shop/cases/nothing", "shop"));
}

TEST_F(Navigator, BackClosesTheLastPathOnceAndOnlyWhileNoPopUpIsOpen) {
  // The same path opened twice makes two entries, so it takes two Escapes to empty the list.
  Main().OpenSection("shop");
  Main().OpenSection("shop");
  Step();
  Recorder::Take();
  UI::Messages::MessageManager::GenerateMessage(
      "Hello", "", {}, [] {}, 0, "ErrorPopUp");
  Step();
  Press(platform::Key::Escape);  // closes the pop-up only
  EXPECT_EQ(Main().lastSections.size(), 2u);
  Step();
  Press(platform::Key::Escape);
  EXPECT_EQ(Recorder::Take(), "close-shop ");
  EXPECT_EQ(Main().lastSections.size(), 1u);
  Press(platform::Key::Escape);
  // The press before this one took the last entry; this one finds the list empty, so close-shop is
  // noted just once.
  Press(platform::Key::Escape);
  EXPECT_EQ(Recorder::Take(), "close-shop ");
  EXPECT_TRUE(Main().lastSections.empty());
}

TEST_F(Navigator, ClosingAPathThatWasNotOpenedStillRunsItsCloseEvents) {
  Main().OpenSection("cases");
  Main().CloseSection("shop");
  EXPECT_EQ(Recorder::Take(), "open-cases close-shop ");
  // No entry matches shop, so the one for cases stays although a close event ran.
  EXPECT_THAT(Main().lastSections, testing::ElementsAre("cases"));
}

TEST_F(Navigator, APopUpFromAButtonNeedsATemplateAndAHeader) {
  // The argument is a template and a header split by a semicolon. Without the header no pop-up is
  // made and nothing is reported, which is why the queue below holds a single event.
  Main().OpenPopUP("ErrorPopUp");
  EXPECT_EQ(UI::Messages::MessageManager::MessageObject(), nullptr);
  Main().OpenPopUP("ErrorPopUp;Rules");
  ASSERT_NE(UI::Messages::MessageManager::MessageObject(), nullptr);
  EXPECT_THAT(am_Stratum::Queue(), testing::ElementsAre(Sent("OpenPopUP", "ErrorPopUp", "Rules")));
}

class MenuEntry : public support::AppTest {};

TEST_F(MenuEntry, PutsOnTheMenuMusicWhateverPlayedBefore) {
  Spawn(R"({"template": "boot/Music"})");
  Step();
  // Another list is chosen first, so a menu clip found later must come from the start of UIMain.
  MusicInGame::SelectPlayList("levels");
  Spawn(R"({"components": {"UIMain": {}}})");
  Step();
  const auto& playing = platform::FindFirst<platform::AudioSource>()->clip;
  EXPECT_THAT(playing, testing::AnyOf(platform::Resources::Load<platform::AudioClip>("music/sunrise"),
                                      platform::Resources::Load<platform::AudioClip>("music/rooftops")));
}

TEST_F(MenuEntry, ShowsTheFirstAnnouncementThatAnswersAndNoOther) {
  struct Case {
    bool event, news;
    const char* asked;
  };
  for (const Case& c : {Case{true, true, "event "}, Case{false, true, "event news "},
                        Case{false, false, "event news rate "}}) {
    UI::MenuEntryHooks& hooks = platform::Slot<UI::MenuEntryHooks>();
    // The comma expression notes the call first and then returns the case's answer, so asked lists
    // the hooks in calling order. With {false, true} the event hook declines, the news hook
    // accepts and the rate prompt is not reached.
    hooks.displayAvailableEvent = [&] { return Recorder::Note("event"), c.event; };
    hooks.tryShowLatest = [&] { return Recorder::Note("news"), c.news; };
    hooks.launchRatePrompt = [] { Recorder::Note("rate"); };
    platform::SceneObject& menu = Spawn(R"({"components": {"UIMain": {}}})");
    Step();
    EXPECT_EQ(Recorder::Take(), c.asked);
    // Without this the old menu would still stand when the next case spawns its own.
    menu.Destroy();
    Step();
  }
}

}  // namespace
