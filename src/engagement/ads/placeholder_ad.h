#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {
class Text;
}

namespace AdvertisingSystem {

/// The screen of a stand-in ad: it counts down, then lets the player close it; a video can be skipped
/// before that.
class PlaceholderAd : public platform::Component {
 public:
  static void Describe(platform::Type<PlaceholderAd>& type);

  /// `finished` tells whether the countdown had run out.
  void Play(std::function<void(bool finished)> ended);
  void Skip() { End(false); }
  void Close() { End(true); }

  float seconds = 5;
  std::string format = "{0}";  ///< Of the countdown, with the whole seconds left.
  std::string doneText;        ///< The countdown's text once it has run out, rather than a count of 0.
  platform::Ref<platform::Text> countdown;
  platform::Ref<platform::SceneObject> skipControl;   ///< Shown while it counts.
  platform::Ref<platform::SceneObject> closeControl;  ///< Shown once it has counted down.

 private:
  platform::Routine CountDown();
  void End(bool finished);

  std::function<void(bool)> ended_;
  bool counted_ = false;
};

}  // namespace AdvertisingSystem
