/*
 * When the menu starts, asks the hooks for an event, then for news, and calls `launch` only if
 * both answer false.
 */
#include "core/ui/menu/ui_main.h"

#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(UIMain);

void UIMain::Describe(platform::Type<UIMain>& /*type*/) {}

void UIMain::OnStart() {
  const MenuEntryHooks& hooks = platform::Slot<MenuEntryHooks>();
  if (!hooks.displayAvailableEvent() && !hooks.tryShowLatest()) hooks.launch();
}
