#pragma once

#include <limits>
#include <vector>

#include "core/events/bool_event_group.h"
#include "platform/scene/event.h"
#include "platform/ui/pointers.h"
#include "platform/ui/ui_rect.h"

namespace Utility::UIElements::SlidingGroups {

/// The select events of one element of a `SwipeSelector`.
class SelectorElementEvents : public platform::Component {
 public:
  static void Describe(platform::Type<SelectorElementEvents>& type);

  platform::Event<> OnSelect;
  Helpers::BoolEventGroup OnSelectBool;
};

/// A row or column of equal elements that snaps to the one nearest its centre once a drag has come to rest,
/// and then runs that element's select event. Elements near the centre grow with their nearness to it.
///
/// The content's first child belongs to its layout; the selector keeps a spacer of one element after it and
/// another at the end, so that the first and the last element can stand in the centre. Element n is the
/// content's child n + 2.
class SwipeSelector : public platform::Component, public platform::DragListener {
 public:
  enum class AxisContainer { horizontal, vertical };

  static void Describe(platform::Type<SwipeSelector>& type);

  /// The element nearest the centre, with its event.
  void SetItem();
  /// That child of the content, which must be an element.
  void SetItem(const platform::SceneObject& element, bool EventActivation);
  /// `itemID` counts from 1. Beyond the last element means the last; no element, nothing.
  void SetItem(int itemID, bool EventActivation);
  int LastSelected() const { return lastSelected_; }
  void SetLastSelected(int selected) { lastSelected_ = selected; }
  /// Starting also takes the content's place as the one to measure rest from.
  void WaitingState(bool waiting);
  void CorrectingOn() { correcting = true; }
  void CorrectingOFF() { correcting = false; }
  bool Correcting() const { return correcting; }

  int ElementCount() const;
  float BlockSize() const;
  float Position() const;  ///< Along the axis, with `inverseValue`.
  int NearestElement() const;

  bool AcceptsDrag(platform::Vec2 direction) const override;
  void OnDragStart(const platform::Pointer&) override;
  void OnDragEnd(const platform::Pointer&) override { WaitingState(true); }
  void OnUpdate() override;

  AxisContainer axis = AxisContainer::horizontal;
  platform::Ref<platform::UiRect> contentObject;
  int inverseValue = 1;        ///< −1 when the content moves towards negative places as the list goes on.
  float lerpSpeed = 14;        ///< Of the glide, per second.
  float lerpedDist = 25;       ///< Units from the target at which the glide snaps.
  float waitTime = 0.1f;       ///< Seconds at rest after a drag before the glide starts.
  float waitDist = 0.1f;       ///< Units a frame below which the content is at rest.
  float minElementSize = 0.5;  ///< Scale lost per element of distance from the centre; not clamped.
  float calculateCD = 0.01f;   ///< Seconds between scalings.

 private:
  int Axis() const { return axis == AxisContainer::vertical ? 1 : 0; }
  float RawPosition() const;
  void SetRawPosition(float value);
  void PlaceSpacers();
  void ScaleElements();
  void WaitForRest();
  void Glide();
  void Select(int element, bool withEvent);

  std::vector<platform::Ref<platform::SceneObject>> _tempEmtyContainers;
  int lastSelected_ = 0;
  float correctValue = 0;
  float lastCorrectValue = std::numeric_limits<float>::max();
  float waitTimer = 0;
  float calculateTimer = 0;
  platform::Vec2 lastPos{0};
  bool correcting = false;
  bool waitForCorrect = false;
  bool eventActivation = false;
};

}  // namespace Utility::UIElements::SlidingGroups
