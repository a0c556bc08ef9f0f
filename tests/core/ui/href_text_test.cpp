/*
 * Turns marked addresses inside a text into coloured links and checks what a tap on them opens.
 * The fixture puts Text and HrefText on one object under a canvas, lets two frames pass and
 * returns the Text, whose string the component has rewritten by then.
 */
#include "core/ui/text/href_text.h"

#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "support/ui_test.h"

namespace Utility {
namespace {

class HrefTextTest : public support::UiTest {
 protected:
  // The text is pasted into the JSON without escaping, so it must hold no double quote or
  // backslash.
  platform::Text& Show(const std::string& text) {
    platform::SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}})");
    const std::string json = R"({"name": "Terms", "components": {"UiRect": {"size": [900, 80]},
      "Text": {"style": "@body", "text": ")" +
                             text + R"("}, "HrefText": {"clickedColor": "#FF0000FF"}}})";
    platform::Text& shown = *Spawn(json, &canvas).Get<platform::Text>();
    Step(2);
    return shown;
  }
};

TEST_F(HrefTextTest, TheFirstLinkIsColouredAndOpensWhenClicked) {
  platform::Text& text =
      Show("Read <href>https://velto.example/terms</href> and <href>https://velto.example/b</href>.");
  EXPECT_EQ(text.text,
            "Read <color=\"#0000FFFF\">https://velto.example/terms</color> and "
            "<color=\"#0000FFFF\">https://velto.example/b</color>.");
  EXPECT_EQ(text.PlainText(), "Read https://velto.example/terms and https://velto.example/b.");
  ASSERT_NE(platform::FindObject("Terms/(temp_href)"), nullptr);

  Tap("(temp_href)");
  EXPECT_THAT(platform::Slot<platform::Device>().OpenedAddresses(),
              testing::ElementsAre("https://velto.example/terms"));
  // The clickedColor given by the fixture is not in the string right after the tap.
  EXPECT_EQ(text.text.find("FF0000FF"), std::string::npos);
}

TEST_F(HrefTextTest, AHalfMarkedLinkLeavesTheTextAsItIs) {
  // An opening mark alone, a closing mark alone, and both marks in the wrong order.
  for (const std::string written :
       {"Read <href>https://velto.example", "Read https://velto.example</href>", "Read </href>x<href>"}) {
    const platform::Text& text = Show(written);
    EXPECT_EQ(text.text, written);
    EXPECT_EQ(platform::FindObject("(temp_href)"), nullptr);
  }
}

}  // namespace
}  // namespace Utility
