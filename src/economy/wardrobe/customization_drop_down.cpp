/*
 * Shares one slot between all dropdowns of this type, holding the list that was built last.
 * Building a list signals that it is open, hides the list found in the slot and then takes the
 * slot. SelectActive decides what follows when a blocker is destroyed: while it is set,
 * selectEvent and both event groups report the close, otherwise just the base class's work is
 * done.
 */
#include "economy/wardrobe/customization_drop_down.h"

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Customization {
namespace {

platform::Ref<CustomizationDropDown>& LastBlock() {
  return platform::Slot<platform::Ref<CustomizationDropDown>>();
}

}  // namespace

VELTO_COMPONENT(CustomizationDropDown);

void CustomizationDropDown::Describe(platform::Type<CustomizationDropDown>& type) {
  type.Base<platform::Dropdown>()
      .Field("selectEvent", &CustomizationDropDown::selectEvent)
      .Field("onEnable", &CustomizationDropDown::onEnable)
      .Field("onEnableInversed", &CustomizationDropDown::onEnableInversed)
      .Method("Close", &CustomizationDropDown::Close)
      .Method("HideNew", &CustomizationDropDown::HideNew)
      .Method("CloseLast", &CustomizationDropDown::CloseLast);
}

CustomizationDropDown* CustomizationDropDown::lastBlock() { return LastBlock(); }

void CustomizationDropDown::CloseLast() {
  // The flag is cleared before hiding, so a DestroyBlocker call that results from it returns early
  // and selectEvent stays silent. HideNew then sends the closed state itself.
  if (CustomizationDropDown* last = LastBlock()) {
    last->SelectActive = false;
    last->HideNew();
  }
}

void CustomizationDropDown::BuildList() {
  onEnable.Invoke(true);
  onEnableInversed.Invoke(false);
  // This has to run before the slot is overwritten, or the earlier list could no longer be
  // reached. Comparing with this keeps a rebuilt list from hiding itself.
  if (CustomizationDropDown* last = LastBlock(); last && last != this) {
    last->SelectActive = false;
    last->Hide();
  }
  SelectActive = true;
  LastBlock() = this;
  Dropdown::BuildList();
}

// Nothing catches touches beside the list: it stays open until an entry is chosen or another list opens.
platform::SceneObject* CustomizationDropDown::CreateBlocker() {
  return &platform::SceneObject::Create("Blocker");
}

void CustomizationDropDown::DestroyBlocker(platform::SceneObject* blocker) {
  Dropdown::DestroyBlocker(blocker);
  if (!SelectActive) return;
  selectEvent.Invoke();
  onEnable.Invoke(false);
  onEnableInversed.Invoke(true);
}

void CustomizationDropDown::Close() { DestroyBlocker(&platform::SceneObject::Create("Blocker")); }

void CustomizationDropDown::HideNew() {
  Hide();
  onEnable.Invoke(false);
  onEnableInversed.Invoke(true);
}

}  // namespace Customization
