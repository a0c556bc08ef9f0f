/*
 * Keeps the current view and, on each selection, runs the wired events of the containers:
 * onActivate for those that match, onDeactivate for the rest. SwapView goes through SelectView, so
 * it fires the same events.
 */
#include "gameplay/character/camera/view_change.h"

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace CharacterModule {

VELTO_COMPONENT(ViewChange);

void ViewChange::ViewContainer::Describe(platform::Type<ViewContainer>& type) {
  type.Field("viewType", &ViewContainer::viewType)
      .Field("onActivate", &ViewContainer::onActivate)
      .Field("onDeactivate", &ViewContainer::onDeactivate);
}

void ViewChange::Describe(platform::Type<ViewChange>& type) {
  type.Field("views", &ViewChange::views)
      .Field("LastView", &ViewChange::lastView_)
      .Field("onUpdate", &ViewChange::onUpdate)
      .Method("SelectView", &ViewChange::SelectView)
      .Method(
          "SelectView", +[](ViewChange& self, int view) { self.SelectView(static_cast<ViewType>(view)); })
      .Method("SwapView", &ViewChange::SwapView);
}

ViewChange* ViewChange::Instance() { return platform::Singleton<ViewChange>(); }

void ViewChange::SelectView(ViewType view) {
  // Stored before the events run, so that a listener asking LastView gets the new view.
  lastView_ = view;
  for (const ViewContainer& container : views) {
    (container.viewType == view ? container.onActivate : container.onDeactivate).Invoke();
  }
  onUpdate.Invoke();
}

void ViewChange::SwapView() {
  // Remote is no side of the swap and stays until SelectView changes it.
  if (lastView_ == ViewType::Remote) return;
  SelectView(lastView_ == ViewType::FirstPerson ? ViewType::ThirdPerson : ViewType::FirstPerson);
}

}  // namespace CharacterModule
