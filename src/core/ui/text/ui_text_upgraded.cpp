/*
 * Registers the formatter's event and both FormatData overloads, so that float and int controls
 * can use the same method name.
 */
#include "core/ui/text/ui_text_upgraded.h"

#include "platform/scene/types/type.h"

VELTO_COMPONENT(UITextUpgraded);

void UITextUpgraded::Describe(platform::Type<UITextUpgraded>& type) {
  // The casts pick one overload each, as the bare name would be ambiguous.
  type.Field("onFormat", &UITextUpgraded::onFormat)
      .Method("FormatData", static_cast<void (UITextUpgraded::*)(float)>(&UITextUpgraded::FormatData))
      .Method("FormatData", static_cast<void (UITextUpgraded::*)(int)>(&UITextUpgraded::FormatData));
}
