/*
 * Checks three separate text helpers: struck-through strings, a label with an optional icon, and
 * numbers sent through format strings. The tests share no state beyond the UI fixture; each spawns
 * the objects it needs and reads the result from their Text components or from Recorder.
 */
#include "core/ui/icons/text_with_icon_group.h"
#include "core/ui/text/runtime_text_style_changing.h"
#include "core/ui/text/ui_text_upgraded.h"
#include "platform/base/text.h"
#include "platform/scene/world.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace Utility {
namespace {

using Helpers::RuntimeTextStyleChanging;

class TextStylesTest : public support::UiTest {};

TEST_F(TextStylesTest, AStruckTextIsDrawnStruckCharacterByCharacter) {
  EXPECT_EQ(RuntimeTextStyleChanging::StrikeThrough(""), "");
  // Cyrillic letters take two bytes in UTF-8, so lengths are compared after decoding: "120" goes
  // from 3 characters to 6, the second sample from 8 to 16.
  for (const std::string plain : {"120", "Монеты 5"}) {
    const std::string struck = RuntimeTextStyleChanging::StrikeThrough(plain);
    EXPECT_EQ(platform::DecodeUtf8(struck).size(), 2 * platform::DecodeUtf8(plain).size()) << plain;
    platform::SceneObject& label = Spawn(R"({"components": {"Text": {}}})");
    auto& text = *label.Get<platform::Text>();
    text.text = struck;
    EXPECT_EQ(text.PlainText(), plain) << "the strokes draw as lines, not as characters";
  }
}

TEST_F(TextStylesTest, ATextWithIconShowsItsIconOnlyWhenGivenOne) {
  // A reference such as Icon:Image names a child and the component wanted on it.
  platform::SceneObject& group = Spawn(R"({"components": {"TextWithIconGroup": {
      "iconPanel": "Icon", "icon": "Icon:Image", "textSizeController": "Sizer:Text", "textDisplay": "Shown:Text"}},
    "children": [{"name": "Icon", "components": {"Image": {}}}, {"name": "Sizer", "components": {"Text": {}}},
                 {"name": "Shown", "components": {"Text": {}}}]})");
  Step();
  auto& labels = *group.Get<TextWithIconGroup>();
  labels.GenerateUI("100", IconGenerateType::fromAtlas, IconType::MarketItem, "soft");
  EXPECT_EQ(labels.textSizeController->text, "100");
  EXPECT_EQ(labels.textDisplay->text, "100");
  EXPECT_TRUE(labels.iconPanel->Active());
  EXPECT_TRUE(labels.icon->sprite);
  // The group still has its sprite from the first call, so the panel itself must be hidden when
  // only a text is given.
  labels.GenerateUI("Free");
  EXPECT_EQ(labels.textDisplay->text, "Free");
  EXPECT_FALSE(labels.iconPanel->Active());
}

TEST_F(TextStylesTest, ANumberIsFormattedForEachWire) {
  platform::SceneObject& object = Spawn(R"({"components": {"UITextUpgraded": {"onFormat": [
      {"format": "{0} runs", "action": "Recorder.Note"}, {"format": "{0:0.0}", "action": "Recorder.Note"}]}}})");
  Step();
  // Both wires run for each call, in list order. The integer 3 reads as 3 in the plain format and
  // as 3.0 in the one with a decimal; 2.5 reads the same in both.
  object.Get<UITextUpgraded>()->FormatData(3);
  object.Get<UITextUpgraded>()->FormatData(2.5f);
  EXPECT_EQ(support::Recorder::Take(), "3 runs 3.0 2.5 runs 2.5 ");
}

}  // namespace
}  // namespace Utility
