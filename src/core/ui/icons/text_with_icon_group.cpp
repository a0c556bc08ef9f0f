/*
 * Fills a label and shows or hides the icon panel beside it. Both GenerateUI forms set the text
 * first; the longer one then switches the panel on and passes the icon to UpdateIcon.
 */
#include "core/ui/icons/text_with_icon_group.h"

#include "platform/scene/types/type.h"

namespace Utility {

VELTO_COMPONENT(TextWithIconGroup);

// Both forms are registered under one name; the unary plus turns each lambda into a plain function
// pointer with its own parameter list.
void TextWithIconGroup::Describe(platform::Type<TextWithIconGroup>& type) {
  type.Base<IconGenerator>()
      .Field("textSizeController", &TextWithIconGroup::textSizeController)
      .Field("textDisplay", &TextWithIconGroup::textDisplay)
      .Method(
          "GenerateUI", +[](TextWithIconGroup& group, const std::string& text) { group.GenerateUI(text); })
      .Method(
          "GenerateUI", +[](TextWithIconGroup& group, const std::string& text, IconGenerateType generateType,
                            IconType iconType, const std::string& iconName) {
            group.GenerateUI(text, generateType, iconType, iconName);
          });
}

void TextWithIconGroup::ShowText(const std::string& text) {
  if (textSizeController) textSizeController->text = text;
  if (textDisplay) textDisplay->text = text;
}

void TextWithIconGroup::GenerateUI(const std::string& text) {
  ShowText(text);
  // Only hides the panel; the last icon stays loaded until the next UpdateIcon.
  if (iconPanel) iconPanel->SetActive(false);
}

void TextWithIconGroup::GenerateUI(const std::string& text, IconGenerateType generateType, IconType iconType,
                                   const std::string& iconName) {
  ShowText(text);
  if (iconPanel) iconPanel->SetActive(true);
  UpdateIcon(generateType, iconType, iconName);
}

}  // namespace Utility
