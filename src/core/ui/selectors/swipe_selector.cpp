/*
 * Keeps a list snapped to one of its elements: after a drag it waits until the content rests,
 * picks the nearest element and glides to it. The SetItem overloads all end in Select, which sets
 * the goal that Glide then works towards frame by frame. OnUpdate places the spacers first, since
 * the element count, the block size and so the goal depend on them. Places are counted in blocks,
 * with element 0 at position 0.
 */
#include "core/ui/selectors/swipe_selector.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Utility::UIElements::SlidingGroups {
namespace {

constexpr const char* kSpacerName = "EmtyContainer(AutoCreated)";
constexpr int kLeadingChildren = 2;  // The layout's child and the leading spacer.
constexpr int kScaledChildren = 5;   // From the nearest element's number on.

}  // namespace

VELTO_COMPONENT(SelectorElementEvents);
VELTO_COMPONENT(SwipeSelector);

void SelectorElementEvents::Describe(platform::Type<SelectorElementEvents>& type) {
  type.Field("OnSelect", &SelectorElementEvents::OnSelect)
      .Field("OnSelectBool", &SelectorElementEvents::OnSelectBool);
}

void SwipeSelector::Describe(platform::Type<SwipeSelector>& type) {
  type.Field("axis", &SwipeSelector::axis)
      .Field("contentObject", &SwipeSelector::contentObject)
      .Field("inverseValue", &SwipeSelector::inverseValue)
      .Field("lerpSpeed", &SwipeSelector::lerpSpeed)
      .Field("lerpedDist", &SwipeSelector::lerpedDist)
      .Field("waitTime", &SwipeSelector::waitTime)
      .Field("waitDist", &SwipeSelector::waitDist)
      .Field("minElementSize", &SwipeSelector::minElementSize)
      .Field("calculateCD", &SwipeSelector::calculateCD)
      .Method(
          "SetItem", +[](SwipeSelector& selector) { selector.SetItem(); })
      .Method("WaitingState", &SwipeSelector::WaitingState)
      .Method("CorrectingOn", &SwipeSelector::CorrectingOn)
      .Method("CorrectingOFF", &SwipeSelector::CorrectingOFF);
}

// Of 8 children, one is the layout's and two are spacers, which leaves 5 elements. Until both
// spacers exist the count is 0.
int SwipeSelector::ElementCount() const {
  if (!contentObject || _tempEmtyContainers.size() < 2) return 0;
  return std::max(static_cast<int>(contentObject->Object().Children().size()) - kLeadingChildren - 1, 0);
}

// The layout's child takes up no block but the spacers do: 8 children in a content 700 long give
// 700 / 7 = 100.
float SwipeSelector::BlockSize() const {
  if (!contentObject) return 0;
  const auto children = static_cast<float>(contentObject->Object().Children().size());
  return children > 1 ? contentObject->Size()[Axis()] / (children - 1) : 0;
}

float SwipeSelector::RawPosition() const { return contentObject ? contentObject->position[Axis()] : 0; }

void SwipeSelector::SetRawPosition(float value) {
  platform::Vec2 position = contentObject->position;
  position[Axis()] = value;
  contentObject->position = position;
}

float SwipeSelector::Position() const { return RawPosition() * static_cast<float>(inverseValue); }

// Position 260 with blocks of 100 is 2.6, so element 3. A content dragged past either end gives
// the first or the last element.
int SwipeSelector::NearestElement() const {
  const float block = BlockSize();
  if (block <= 0) return 0;
  const auto nearest = static_cast<int>(std::nearbyint(Position() / block));
  return std::clamp(nearest, 0, std::max(ElementCount() - 1, 0));
}

void SwipeSelector::SetItem() { Select(NearestElement(), true); }

void SwipeSelector::SetItem(const platform::SceneObject& element, bool EventActivation) {
  if (!contentObject || element.Parent() != &contentObject->Object()) return;
  // The layout's child and the spacers give numbers outside the elements, which Select turns down:
  // the leading spacer, child 1, becomes -1.
  Select(element.SiblingIndex() - kLeadingChildren, EventActivation);
}

void SwipeSelector::SetItem(int itemID, bool EventActivation) {
  Select(std::clamp(itemID - 1, 0, std::max(ElementCount() - 1, 0)), EventActivation);
}

void SwipeSelector::Select(int element, bool withEvent) {
  if (!contentObject) return;
  PlaceSpacers();
  if (element < 0 || element >= ElementCount()) return;
  lastSelected_ = element;
  waitTimer = 0;
  // A wait still running would otherwise replace this choice with the nearest element.
  waitForCorrect = false;
  eventActivation = withEvent;
  correcting = true;
}

void SwipeSelector::WaitingState(bool waiting) {
  waitForCorrect = waiting;
  if (waiting && contentObject) lastPos = contentObject->position;
}

bool SwipeSelector::AcceptsDrag(platform::Vec2 direction) const {
  // A drag with equal parts counts as vertical.
  return (std::abs(direction.x) > std::abs(direction.y)) == (axis == AxisContainer::horizontal);
}

void SwipeSelector::OnDragStart(const platform::Pointer&) {
  waitForCorrect = false;
  waitTimer = 0;
}

void SwipeSelector::OnUpdate() {
  if (!contentObject) return;
  PlaceSpacers();
  calculateTimer += platform::Time::Delta();
  if (calculateTimer > calculateCD) {
    ScaleElements();
    calculateTimer = 0;
  }
  // The wait runs before the glide, so a selection made on coming to rest is taken up in the same
  // frame.
  if (waitForCorrect) WaitForRest();
  if (correcting) Glide();
}

void SwipeSelector::PlaceSpacers() {
  platform::SceneObject& content = contentObject->Object();
  // Forgets spacers that were destroyed or moved to another parent; the loop below makes new ones
  // in their place.
  std::erase_if(_tempEmtyContainers,
                [&](const auto& spacer) { return !spacer || spacer->Parent() != &content; });
  while (_tempEmtyContainers.size() < 2) {
    platform::SceneObject& spacer = platform::SceneObject::Create(kSpacerName, &content);
    platform::UiRect::Of(spacer);
    _tempEmtyContainers.emplace_back(&spacer);
  }
  _tempEmtyContainers[0]->SetSiblingIndex(1);
  // Repeated on each call, so that elements added behind the trailing spacer end up in front of it
  // again.
  _tempEmtyContainers[1]->SetSiblingIndex(static_cast<int>(content.Children().size()));
  // A spacer takes the room of one element.
  if (ElementCount() > 0) {
    const platform::Vec2 size = platform::UiRect::Of(*content.Children()[kLeadingChildren]).size;
    for (const auto& spacer : _tempEmtyContainers) platform::UiRect::Of(*spacer).size = size;
  }
}

void SwipeSelector::ScaleElements() {
  const float block = BlockSize();
  if (block <= 0) return;
  const auto& children = contentObject->Object().Children();
  const int first = NearestElement();
  // Element n is child n + 2, so starting at child `first` covers two elements on either side of
  // the nearest one. With element 3 exactly in the centre, children 3 to 7 get the scales 0, 0.5,
  // 1, 0.5 and 0 at the default minElementSize.
  for (int k = first; k < first + kScaledChildren && k < static_cast<int>(children.size()); ++k) {
    const float distance = std::abs(block * static_cast<float>(k - kLeadingChildren) - Position()) / block;
    children[k]->SetLocalScale(platform::Vec3(1 - minElementSize * distance));
  }
}

void SwipeSelector::WaitForRest() {
  const int along = Axis();
  if (std::abs(contentObject->position[along] - lastPos[along]) < waitDist) {
    waitTimer += platform::Time::Delta();
  } else {
    waitTimer = 0;
  }
  if (waitTimer > waitTime) {
    SetItem();
    // Needed for a content without elements, where Select returns before it clears the flag.
    waitForCorrect = false;
  }
  lastPos = contentObject->position;
}

void SwipeSelector::Glide() {
  correctValue = BlockSize() * static_cast<float>(lastSelected_ * inverseValue);
  // The goal moves while the layout still changes the content's size, so the glide holds off until
  // two frames in a row agree on it to within 0.2.
  if (std::abs(correctValue - lastCorrectValue) >= 0.2f) {
    lastCorrectValue = correctValue;
    return;
  }
  const float position = RawPosition();
  if (std::abs(position - correctValue) > lerpedDist) {
    // The step is a share of the remaining way: from 200 to 300 at speed 14 and a frame of 0.02 s
    // it is 0.28, which leads to 228. The cap at 1 keeps a long frame from overshooting.
    SetRawPosition(std::lerp(position, correctValue, std::min(platform::Time::Delta() * lerpSpeed, 1.0f)));
    return;
  }
  SetRawPosition(correctValue);
  // Cleared before the event runs, so that a listener which selects another element starts a new
  // glide.
  correcting = false;
  if (!eventActivation) return;
  const auto& children = contentObject->Object().Children();
  const std::size_t child = static_cast<std::size_t>(lastSelected_ + kLeadingChildren);
  // SetLastSelected stores its number unchecked, so the child's index is tested before use.
  if (child >= children.size()) return;
  if (auto* events = children[child]->Get<SelectorElementEvents>()) events->OnSelect.Invoke();
}

}  // namespace Utility::UIElements::SlidingGroups
