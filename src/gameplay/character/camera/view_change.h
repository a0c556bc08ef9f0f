#pragma once

#include <vector>

#include "gameplay/character/camera/view_type.h"
#include "platform/scene/event.h"

namespace CharacterModule {

/// Switches between first and third person through wires. The scene's one holds the player's choice; each
/// character has another for how that character is seen.
class ViewChange : public platform::Component {
 public:
  struct ViewContainer {
    static void Describe(platform::Type<ViewContainer>& type);

    ViewType viewType = ViewType::FirstPerson;
    platform::Event<> onActivate;
    platform::Event<> onDeactivate;
  };

  static void Describe(platform::Type<ViewChange>& type);
  static ViewChange* Instance();

  ViewType LastView() const { return lastView_; }
  void SelectView(ViewType view);
  void SwapView();
  void OnStart() override { SelectView(lastView_); }  ///< So that the view matches from the first frame.

  std::vector<ViewContainer> views;
  platform::Event<> onUpdate;

 private:
  ViewType lastView_ = ViewType::FirstPerson;
};

}  // namespace CharacterModule
