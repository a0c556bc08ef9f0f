#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/ui_group.h"

namespace TutorialSystem {

/// Keeps a screen's hints out of the way of a window that opens over the same place, such as the chat:
/// while one of those windows is shown, the hints are not, so that none covers the window's buttons. With
/// `popUps` they give way to every pop-up too, which speaks of something else than they do. The object needs
/// a `UiGroup`.
class HintsGiveWay : public platform::Component {
 public:
  static void Describe(platform::Type<HintsGiveWay>& type);

  /// Late, so that a window opened in this frame's updates hides the hints in the same picture.
  void OnLateUpdate() override;

  std::vector<std::string> windows;  ///< Names of the windows, found once they exist.
  bool popUps = false;

 private:
  static constexpr int kSearchFrames = 30;
  std::vector<platform::Ref<platform::SceneObject>> found_;
  int frames_ = 0;
};

}  // namespace TutorialSystem
