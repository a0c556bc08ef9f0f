#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace SmallMessages::UI {

/// The toast panel of the game screen: a fixed pool of slots, the newest on top; what finds no free slot
/// waits and comes one a frame as slots are handed back.
class sm_UIController : public platform::Component {
 public:
  static void Describe(platform::Type<sm_UIController>& type);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// False when no slot was free; the text then waits, unless it came from the queue.
  bool ShowMessage(const std::string& text, bool fromQueue);
  void DeactivateMessage(platform::Text& slot);

  std::vector<platform::Ref<platform::Text>> MessageGOList;
  std::vector<platform::Ref<platform::Text>> InnactiveMessages;
  std::vector<platform::Ref<platform::Text>> ActiveMessages;
  std::deque<std::string> Queue;
};

/// Hands its slot back once it has been shown for a while.
class sm_UIMessageController : public platform::Component {
 public:
  static void Describe(platform::Type<sm_UIMessageController>& type);

  void OnEnable() override { _ShowTimer = ShowTimer; }
  void OnUpdate() override;

  float ShowTimer = 7;  ///< Seconds.
  platform::Ref<platform::Text> TextComponent;

 private:
  float _ShowTimer = 7;
};

/// Where toasts go: the panel of the game screen, while there is one.
class sm_UIMain {
 public:
  static void Init(sm_UIController& controller);
  static void DeInit();
  static sm_UIController* Controller();
  /// Dropped while no panel shows.
  static void ActivateMessage(const std::string& text);
  static void DeactivateMessage(platform::Text& slot);
};

}  // namespace SmallMessages::UI
