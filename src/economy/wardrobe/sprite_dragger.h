#pragma once

#include "core/events/typed_events.h"
#include "platform/scene/component.h"
#include "platform/ui/pointers.h"

namespace CustomizationSystem::UI {

/// A surface that tells which way a finger drags across it, as a unit vector, so that a scene can turn a
/// preview with it.
class SpriteDragger : public platform::Component, public platform::DragListener {
 public:
  static void Describe(platform::Type<SpriteDragger>& type);

  void OnDragStart(const platform::Pointer& pointer) override { PressPosition = pointer.pressPosition; }
  void OnDrag(const platform::Pointer& pointer) override;
  void OnDragEnd(const platform::Pointer& pointer) override;

  Utility::Vector3ZaltEvent onDrag;
  Utility::Vector3ZaltEvent onDragEnd;
  platform::Vec2 PressPosition{0};
};

}  // namespace CustomizationSystem::UI
