/*
 * Feeds chat histories to the manager as room updates and checks what it stores, what it announces
 * and what the window shows. Listeners turn the two chat events into notes in the recorder, so a
 * test reads the announcements and their order as one string. Taking the notes also empties them,
 * which is why tests take them after their setup. The window tests add the chat window on top of
 * the same fixture.
 */
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/base/format.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/reader.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/text.h"
#include "race/chat/chat_ui.h"
#include "race/chat/chating_manager.h"
#include "session/multiplier_main_manager.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace MultiplierSystem::ChatSystem {
namespace {

using GlobalEventSystem::ges_Main;
using support::Recorder;
namespace Keys = GlobalEventSystem::Keys;
using Message = ChatingManager::Message;

// Gives "sender|content"; the recorder puts a space after each note, as in "list bob|yo ".
void NoteMessage(const platform::Args& args) {
  Recorder::Note(*platform::ArgAt<std::string>(args, 0) + "|" + *platform::ArgAt<std::string>(args, 1));
}
void NoteList() { Recorder::Note("list"); }

class ChatTest : public support::UiTest {
 protected:
  ChatTest() {
    MultiplierMainManager::SetOnlineAvailable(true);
    MultiplierMainManager::SetCurrentMode(RoomType::standardMP);
    manager = Spawn(R"({"components": {"ChatingManager": {}}})").Get<ChatingManager>();
    ges_Main::AddListener(Keys::kGetChatMessage, &NoteMessage);
    ges_Main::AddListener(Keys::kUpdateChatMessageList, &NoteList);
  }

  // The history travels as JSON text under the chat's package id, so the tests go through the same
  // parsing as a real update.
  static RoomUpdatesController::Info Record(const std::vector<Message>& messages) {
    ChatingManager::MessagesStorage history{messages};
    return {{}, {{ChatingManager::kPackageId, platform::ToJson(history).Dump()}}};
  }
  void Deliver(const std::vector<Message>& messages, bool first = false) {
    RoomUpdatesController::Info info = Record(messages);
    manager->RoomInfoUpdated(info, first);
  }

  ChatingManager* manager;
  const Message hi{7, {1, "ann"}, "hi"};
  const Message yo{9, {2, "bob"}, "yo"};
  const Message hey{11, {2, "bob"}, "hey"};
};

TEST_F(ChatTest, AnnouncesMessagesThatTheLocalHistoryLacksButNotOnTheFirstDelivery) {
  Deliver({hi}, true);
  EXPECT_EQ(Recorder::Take(), "list ");
  // Only yo is new against the stored history, so hi is not announced again.
  Deliver({hi, yo});
  EXPECT_EQ(Recorder::Take(), "list bob|yo ");
  Deliver({hi, yo});
  EXPECT_EQ(Recorder::Take(), "");
  // As long as the history held, but with another last message: the later of two writes at once.
  Deliver({hi, hey});
  EXPECT_EQ(Recorder::Take(), "list bob|hey ");
  EXPECT_EQ(ChatingManager::Data().messages.back().content, "hey");
}

TEST_F(ChatTest, AnUnreadableHistoryIsIgnored) {
  Deliver({hi}, true);
  Recorder::Take();
  // Three ways to fail: a wrong type for the list, text that is no JSON, and a wrong type inside
  // one message.
  for (const std::string value :
       {"{\"messages\": 5}", "not json", "{\"messages\": [{\"messageId\": \"x\"}]}"}) {
    RoomUpdatesController::Info info{{}, {{ChatingManager::kPackageId, value}}};
    manager->RoomInfoUpdated(info, false);
  }
  EXPECT_EQ(Recorder::Take(), "");
  // The history from before the bad updates must survive them.
  EXPECT_EQ(ChatingManager::Data().messages.size(), 1);
}

TEST_F(ChatTest, SwitchedOffOrInAnotherKindOfRoomTheHistoryIsKeptButNothingIsAnnounced) {
  // Two separate reasons for silence: first the switch is off, then it is on but the manager
  // serves race rooms while the current mode is standardMP. Two stored messages at the end show
  // that both deliveries were kept.
  ChatingManager::SetActivated(false);
  Deliver({hi});
  manager->controlledRoomTypes = {RoomType::race};
  ChatingManager::SetActivated(true);
  Deliver({hi, yo});
  EXPECT_EQ(Recorder::Take(), "");
  EXPECT_EQ(ChatingManager::Data().messages.size(), 2);
  EXPECT_EQ(platform::Preferences::GetInt(ChatingManager::kActivationKey), 1);
}

class ChatWindowTest : public ChatTest {
 protected:
  ChatWindowTest() {
    Spawn(R"({"template": "race/RoomChat"})");
    // A frame runs before the window is looked up and shown; the notes from this setup are then
    // dropped, so that tests start with none.
    Step();
    ui = platform::Singleton<ChatUI>();
    platform::FindObject("ChatWindow")->SetActive(true);
    Recorder::Take();
  }

  std::string Shown() { return ui->messagesField->text; }

  ChatUI* ui;
};

TEST_F(ChatWindowTest, NamesAndMessagesAreShownAsTypedUnderTheSendersColour) {
  Deliver({{1, {1, "<b>ann</b>"}, "a <color=red>&lt; b"}, {2, {0, "zero"}, "x"}, {3, {-5, "neg"}, "y"}});
  // Two colours for three senders: ids 1 and -5 share the red and id 0 gets the green, so zero and
  // negative ids must give a valid colour too.
  ui->usersColors = {*platform::Color::Parse("#FF0000"), *platform::Color::Parse("#00FF00")};
  ui->UpdateUI();
  // A typed "<" is stored as "&lt;" and a typed "&" as "&amp;", so a typed "&lt;" becomes
  // "&amp;lt;" and still reads as it was typed. Without this a name or message could bring in tags
  // of its own.
  EXPECT_EQ(Shown(),
            "<color=\"#FF0000FF\">&lt;b>ann&lt;/b></Color> : a &lt;color=red>&amp;lt; b\n\n"
            "<color=\"#00FF00FF\">zero</Color> : x\n\n"
            "<color=\"#FF0000FF\">neg</Color> : y\n\n");
  EXPECT_EQ(ui->messagesField->PlainText(), "<b>ann</b> : a <color=red>&lt; b\n\nzero : x\n\nneg : y\n\n");
  // With no colours to choose from the text must still appear.
  ui->usersColors.clear();
  ui->UpdateUI();
  EXPECT_EQ(ui->messagesField->PlainText(), "<b>ann</b> : a <color=red>&lt; b\n\nzero : x\n\nneg : y\n\n");
}

TEST_F(ChatWindowTest, TheSwitchHidesTheMessagesAndShowsThemAllWhenOnAgain) {
  ui->Activate(false);
  // Delivered while the messages are hidden, so the window has to fill itself from the stored
  // history when it is switched on.
  Deliver({hi, yo});
  Step();
  EXPECT_FALSE(ui->messagesField->Object().ActiveInHierarchy());
  ui->Activate(true);
  Step();
  EXPECT_TRUE(ui->messagesField->Object().ActiveInHierarchy());
  EXPECT_EQ(ui->messagesField->PlainText(), "ann : hi\n\nbob : yo\n\n");
}

TEST_F(ChatWindowTest, AnEmptyInputSendsNothing) {
  ui->SendMessage();
  EXPECT_EQ(TakeErrors(), "");
  ui->userMessageField->SetValue("hi");
  ui->SendMessage();
  // The test has no room, so a real send ends in this error. It proves that the second call got as
  // far as sending, while the first, with no error, did not.
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no room record"));
  EXPECT_EQ(ui->userMessageField->Value(), "");
}

}  // namespace
}  // namespace MultiplierSystem::ChatSystem
