/*
 * Late in each frame, checks whether a listed window is active or, if asked, a pop-up is open, and
 * sets the group's opacity to 0 or 1 accordingly.
 */
#include "engagement/tutorial/hints_give_way.h"

#include <algorithm>

#include "core/ui/messages/message_manager.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace TutorialSystem {

VELTO_COMPONENT(HintsGiveWay);

void HintsGiveWay::Describe(platform::Type<HintsGiveWay>& type) {
  type.Field("windows", &HintsGiveWay::windows).Field("popUps", &HintsGiveWay::popUps);
}

// A window that is not there yet is looked for now and then, not in every frame.
void HintsGiveWay::OnLateUpdate() {
  found_.resize(windows.size());
  if (frames_++ % kSearchFrames == 0) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
      // Runs in frames 0, 30, 60 and so on, for the names whose reference is empty, so a window
      // created between two searches is noticed at the next one.
      if (!found_[i]) found_[i] = platform::FindObject(windows[i]);
    }
  }
  const bool covered = (popUps && UI::Messages::MessageManager::PopUpIsOpened()) ||
                       std::ranges::any_of(found_, [](const platform::Ref<platform::SceneObject>& window) {
                         return window && window->ActiveInHierarchy();
                       });
  if (auto* group = Object().Get<platform::UiGroup>()) group->opacity = covered ? 0 : 1;
}

}  // namespace TutorialSystem
