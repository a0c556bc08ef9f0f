#pragma once

#include "core/events/bool_event_group.h"
#include "platform/ui/controls/dropdown.h"

namespace Customization {

/// The actions of a customization tile. At most one list is counted as open: opening one closes the list
/// that was opened before, and only the one counted as open reports its close.
class CustomizationDropDown : public platform::Dropdown {
 public:
  static void Describe(platform::Type<CustomizationDropDown>& type);
  static CustomizationDropDown* lastBlock();
  static void CloseLast();

  void Close();
  void HideNew();

  platform::Event<> selectEvent;
  Helpers::BoolEventGroup onEnable;
  Helpers::BoolEventGroup onEnableInversed;
  bool SelectActive = false;

 protected:
  void BuildList() override;
  platform::SceneObject* CreateBlocker() override;
  void DestroyBlocker(platform::SceneObject* blocker) override;
};

}  // namespace Customization
