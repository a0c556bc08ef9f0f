#pragma once

#include <any>
#include <string>

#include "core/events/bool_event_group.h"
#include "platform/scene/event.h"

/// One tab of a list screen.
class SectionFilterBlock : public platform::Component {
 public:
  static void Describe(platform::Type<SectionFilterBlock>& type);

  /// What a screen tells its tabs: a progress, a count.
  virtual void UpdateFilterInfo(const std::any& /*info*/) {}
  void UpdateFilter(bool activate) const { (activate ? OnActive : OnDeActive).Invoke(); }
  /// A click: the list screen above it shows this tab.
  void Select();

  std::string sectionID;
  platform::Ref<platform::SceneObject> content;  ///< Its own blocks, when the screen shows every tab.
  platform::Event<> OnActive;
  platform::Event<> OnDeActive;
  Helpers::BoolEventGroup IfEmty;
};
