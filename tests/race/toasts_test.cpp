/*
 * Sends messages to the toast panel, through sm_UIMain or as global events, and checks the texts
 * its slots then show. Open() spawns the chat template and lets a frame pass before it fetches the
 * controller. The tests move time on with Step and Wait, so they can tell in which frame a toast
 * appears.
 */
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/realtime/protocol/room_types.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"
#include "race/toasts/sm_ui_controller.h"
#include "support/app_test.h"

namespace SmallMessages::UI {
namespace {

using GlobalEventSystem::ges_Main;
namespace Keys = GlobalEventSystem::Keys;

class ToastsTest : public support::AppTest {
 protected:
  void Open() {
    Spawn(R"({"template": "race/RoomChat"})");
    Step();
    panel = sm_UIMain::Controller();
    ASSERT_NE(panel, nullptr);
  }
  /// The texts of the shown slots, from the top.
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    // A slot that shows nothing is still a child of "Toasts", so the inactive ones are passed
    // over.
    for (platform::SceneObject* slot : platform::FindObject("Toasts")->Children()) {
      if (slot->ActiveInHierarchy()) texts.push_back(slot->Get<platform::Text>()->text);
    }
    return texts;
  }

  sm_UIController* panel = nullptr;
};

TEST_F(ToastsTest, NewestOnTopAndWhatFindsNoSlotComesOneAFrameAsSlotsExpire) {
  Open();
  for (const char* text : {"a", "b", "c", "d"}) sm_UIMain::ActivateMessage(text);
  Wait(3);
  for (const char* text : {"e", "f"}) sm_UIMain::ActivateMessage(text);
  // 6.9 s after the first four they still hold the slots, and "e" and "f" wait.
  Wait(3.9);
  EXPECT_THAT(Shown(), testing::ElementsAre("d", "c", "b", "a"));
  const std::vector<std::string> first{"e"};
  // Stops in the very frame that shows "e" alone, since the next Step must bring "f". The bound of
  // 30 frames turns a missing toast into a failure, not a hang.
  for (int frame = 0; frame < 30 && Shown() != first; ++frame) Step();
  EXPECT_THAT(Shown(), testing::ElementsAre("e"));
  Step();
  EXPECT_THAT(Shown(), testing::ElementsAre("f", "e"));
}

TEST_F(ToastsTest, FinishesAndChatMessagesReadAsTyped) {
  Open();
  ges_Main::Call(Keys::kUserFinishedMap, {platform::realtime::Player{2, "<b>bob</b>"}, std::string("12.5")});
  ges_Main::Call(Keys::kGetChatMessage, {std::string("ann"), std::string("<color=red>hi")});
  // A time that is no time, from a peer that sends what it likes, is no finish to tell.
  for (const char* time : {"fast", "-3", ""})
    ges_Main::Call(Keys::kUserFinishedMap, {platform::realtime::Player{3, "cid"}, std::string(time)});
  Step();
  EXPECT_THAT(Shown(), testing::ElementsAre("ann: <color=red>hi", "<b>bob</b> finished in 12.50 s"));
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains("ann: <color=red>hi"));
}

TEST_F(ToastsTest, WithoutAPanelAToastIsDropped) {
  // Sent before any panel exists; three frames after opening, it has still not turned up.
  sm_UIMain::ActivateMessage("lost");
  Open();
  Step(3);
  EXPECT_THAT(Shown(), testing::IsEmpty());
}

}  // namespace
}  // namespace SmallMessages::UI
