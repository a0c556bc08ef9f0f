/*
 * Ships a news list as a mounted resource, opens the news pop-up and reads its blocks back. The
 * tests cover which entries appear, what is remembered as shown, and what the button of an entry
 * does.
 */
#include "core/ui/messages/message_manager.h"
#include "engagement/news/news_manager.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/preferences.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace UI::Messages {
namespace {

class NewsTest : public support::AppTest {
 protected:
  NewsTest() {
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Step();
  }
  // Mount the list before calling TryShowLatest, which decides from it whether there is anything
  // to open.
  static void Ship(const std::string& json) { platform::Resources::Mount("NewsStorage.json", json); }
  /// The blocks that the pop-up shows, by title; empty when none opened.
  std::vector<std::string> Shown() {
    const bool opened = NewsManager::TryShowLatest();
    Step();
    std::vector<std::string> titles;
    for (NewsBlock* block : platform::FindAll<NewsBlock>()) titles.push_back(block->headerField->text);
    // The return value has to agree with the screen: true exactly when at least one block was
    // found.
    EXPECT_EQ(opened, !titles.empty());
    // Closing here lets a test call this again and see just what the next attempt opens.
    if (auto* popUp = MessageManager::MessageObject()) popUp->Close(true);
    Wait(1);
    return titles;
  }
};

TEST_F(NewsTest, UnseenEntriesShowTogetherOnceInTheirOrder) {
  Ship(R"({"news": [{"id": "a", "displayName": "A"}, {"id": "off", "displayName": "Off", "active": false},
                    {"id": "b", "displayName": "B"}, {"id": "c", "displayName": "C"}]})");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C"}));
  // The inactive entry is neither shown nor written to the list of shown ids, which keeps the
  // order of the news.
  EXPECT_EQ(platform::Preferences::GetString(NewsStorage::kShownKey), "a;b;c");
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NewsTest, AButtonOfAnEntryOpensItsSectionAndClosesTheNews) {
  Ship(R"({"news": [{"id": "a", "displayName": "A", "actions": [
      {"displayName": "Shop", "value": "GoToSection;market/shop"}, {"displayName": "Later", "value": "Close"}]}]})");
  // The section's open action activates an object that starts inactive, so its state tells whether
  // the button reached the section.
  Spawn(
      R"j({"components": {"UIMain": {"sections": [{"path": "shop", "open": "Opened:Object.SetActive(true)"}]}},
            "children": [{"name": "Opened", "active": false}]})j");
  Step();
  ASSERT_TRUE(NewsManager::TryShowLatest());
  Step();
  std::vector<NewsButtonActionParser*> buttons = platform::FindAll<NewsButtonActionParser>();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->valueField->text, "Shop");
  // Runs the button's action directly, without a tap, and the wait below lets the pop-up finish
  // closing.
  buttons[0]->Parse();
  Wait(1);
  EXPECT_FALSE(MessageManager::MessageObject());
  EXPECT_TRUE(platform::FindObject("Opened")->Active());
}

}  // namespace
}  // namespace UI::Messages
