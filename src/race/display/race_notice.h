#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Text;
class SceneObject;
}  // namespace platform

namespace MultiplierSystem {

/// A short note to the local player about their own part in the race: that they won, with their time, who
/// outlasted them, or, on coming into a race that is already on, that they watch it and race the next one.
/// The race rules and the race display raise its operations; it shows the note for a few seconds.
class RaceNotice : public platform::Component {
 public:
  static void Describe(platform::Type<RaceNotice>& type);

  /// Comes before the time of the same finish.
  void ShowWin(bool won);
  void ShowTime(float seconds);
  void ShowText(const std::string& text);
  /// Tells a player who came in while a race ran what happens to them.
  void ShowJoined(bool raceWaits);
  void Hide();

  void OnUpdate() override;

  platform::Ref<platform::SceneObject> panel;
  platform::Ref<platform::Text> field;
  std::string wonFormat = "You won! Your time {0}";
  std::string timeFormat = "Your time {0}";
  std::string joinedRunningText;
  float showSeconds = 6;

 private:
  bool won_ = false;
  float left_ = 0;
};

}  // namespace MultiplierSystem
