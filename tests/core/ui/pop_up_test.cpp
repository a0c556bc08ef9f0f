/*
 * Opens message pop-ups through MessageManager and closes them by hand, by Escape or by a button.
 * The manager is the shared state: MessageObject gives the current pop-up or null, and
 * PopUpIsOpened tells whether one is left. Callbacks write to Recorder, so the order of closing
 * and button work reads as one string. The message canvas is spawned and given a frame before the
 * first pop-up.
 */
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace UI::Messages {
namespace {

using support::Recorder;

class PopUps : public support::UiTest {
 protected:
  PopUps() {
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Step();
  }

  // Returns the pop-up just made, which the manager holds as its current one. The body differs
  // from the header, so Shown(header) matches the title and not the text below it.
  static InfoPopUP* Open(const std::string& header, std::vector<MessageButton> buttons = {},
                         MessageDelegate onClose = {}, float lock = 0) {
    MessageManager::GenerateMessage(header, "Text of " + header, buttons, std::move(onClose), lock,
                                    "ErrorPopUp");
    return MessageManager::MessageObject();
  }
  // The name is captured by value, since the button is pressed long after this call has returned.
  static MessageButton Noting(std::string name, bool closes = false) {
    return {.name = name, .messageDelegate = [name] { Recorder::Note(name); }, .isCloseButton = closes};
  }
  static bool Shown(std::string_view text) { return std::ranges::count(platform::VisibleTexts(), text) > 0; }
};

TEST_F(PopUps, EachCallOpensOneMoreAboveTheOthersAndTheFlagHoldsWhileAnyIsOpen) {
  InfoPopUP* first = Open("First");
  InfoPopUP* second = Open("Second");
  Wait(0.5);
  EXPECT_GT(second->Object().SiblingIndex(), first->Object().SiblingIndex());
  EXPECT_TRUE(MessageManager::PopUpIsOpened());
  first->Close(false);
  Step();
  // One pop-up is closed and one is left, so the flag must follow the number still open, not the
  // last close.
  EXPECT_TRUE(MessageManager::PopUpIsOpened());
  EXPECT_TRUE(Shown("Second"));
  EXPECT_FALSE(Shown("First"));
  second->Close(false);
  Step();
  EXPECT_FALSE(MessageManager::PopUpIsOpened());
}

TEST_F(PopUps, OneBackClosesOnlyThePopUpOnTopEvenWhenTheOneBelowWasClosedByHand) {
  Open("Bottom", {}, [] { Recorder::Note("bottom"); });
  InfoPopUP* middle = Open("Middle", {}, [] { Recorder::Note("middle"); });
  Open("Top", {}, [] { Recorder::Note("top"); });
  Wait(0.5);
  Press(platform::Key::Escape);
  EXPECT_EQ(Recorder::Take(), "top ");
  // Middle goes without Escape, so the next press has to skip it and reach Bottom.
  middle->Close(false);
  Step();
  EXPECT_EQ(Recorder::Take(), "middle ");
  Press(platform::Key::Escape);
  EXPECT_EQ(Recorder::Take(), "bottom ");
  EXPECT_FALSE(MessageManager::PopUpIsOpened());
}

TEST_F(PopUps, ButtonsFillTheRowAfterItsPatternAndACloseButtonClosesFirst) {
  InfoPopUP* popUp =
      Open("Choose", {Noting("One", true), Noting("Two"), Noting("Three")}, [] { Recorder::Note("closed"); });
  Wait(0.5);
  const auto& row = popUp->buttonsParent->Children();
  // Three buttons and the hidden pattern, which stays at index 0.
  ASSERT_EQ(row.size(), 4u);
  EXPECT_FALSE(row[0]->Active());
  EXPECT_TRUE(Shown("Three"));
  Tap("Two");
  EXPECT_EQ(Recorder::Take(), "Two ");
  Tap("One");
  // Two left the pop-up open. One is a close button, so the close callback runs before the
  // button's own delegate.
  EXPECT_EQ(Recorder::Take(), "closed One ");
  EXPECT_EQ(MessageManager::MessageObject(), nullptr);
}

TEST_F(PopUps, ALockedPopUpCountsDownAndRefusesBackUntilItOpens) {
  InfoPopUP* popUp = Open(
      "Locked", {Noting("Later")}, [] { Recorder::Note("closed"); }, 5);
  Step();
  EXPECT_TRUE(Shown("5"));
  EXPECT_FALSE(popUp->closeButton->Active());
  Wait(2);
  EXPECT_TRUE(Shown("3"));
  Press(platform::Key::Escape);
  EXPECT_NE(MessageManager::MessageObject(), nullptr);
  // About 4.2 seconds have passed in all, and the cross is already active before the full five are
  // over.
  Wait(2.2);
  EXPECT_FALSE(Shown("1"));
  EXPECT_TRUE(popUp->closeButton->Active());
  Press(platform::Key::Escape);
  EXPECT_EQ(Recorder::Take(), "closed ");
  EXPECT_EQ(MessageManager::MessageObject(), nullptr);
}

TEST_F(PopUps, WithoutACloseCallbackTheCrossIsHiddenAndBackStillCloses) {
  InfoPopUP* popUp = Open("Plain");
  Wait(0.5);
  // Open passed an empty onClose, which hides the cross; Escape does not depend on the cross being
  // shown.
  EXPECT_FALSE(popUp->closeButton->Active());
  Press(platform::Key::Escape);
  EXPECT_EQ(MessageManager::MessageObject(), nullptr);
}

TEST_F(PopUps, AnUnknownTemplateOpensNothingAndLeavesNoOverlay) {
  MessageManager::GenerateMessage("Lost", "", {}, {}, 0, "NoSuchPopUp");
  Step();
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("NoSuchPopUp"));
  // LoadPanel must still exist here, but hidden, so a failed load does not leave it covering the
  // screen.
  EXPECT_FALSE(platform::FindObject("LoadPanel")->Active());
  EXPECT_FALSE(MessageManager::PopUpIsOpened());
}

}  // namespace
}  // namespace UI::Messages
