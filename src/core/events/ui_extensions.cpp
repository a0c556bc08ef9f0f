/*
 * Switches a number's object, and for a pill its parent too, on or off by whether the value is
 * above zero.
 */
#include "core/events/ui_extensions.h"

#include "platform/base/format.h"

namespace Utility::Extensions::UIExtensions {

void GenerateValue(platform::Text* text, float value) {
  if (!text) return;
  text->Object().SetActive(value > 0);
  // A hidden text keeps its last number.
  if (value > 0) text->text = platform::ToText(value);
}

void GenerateValueInPill(platform::Text* text, float value) {
  GenerateValue(text, value);
  if (text && text->Object().Parent()) text->Object().Parent()->SetActive(value > 0);
}

}  // namespace Utility::Extensions::UIExtensions
