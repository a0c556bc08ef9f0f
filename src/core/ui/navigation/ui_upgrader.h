#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Small services of a menu screen: labels whose sizes follow one best-fitted label, toggle groups whose
/// marks fade with the toggles, buttons that Escape presses, a two-screen slide and a drifting slider.
class UIUpgrader : public platform::Component {
 public:
  /// Labels sized as shares of the size that one best-fitted label takes.
  struct FontsFromTarg {
    static void Describe(platform::Type<FontsFromTarg>& type);
    std::string name;
    platform::Ref<platform::Text> mainTarget;
    std::vector<platform::Ref<platform::Text>> targets;
    std::vector<float> scaling;  ///< One for each target.
  };
  /// Toggles, each with a mark that shows while it is off.
  struct ToggleGroupConatiner {
    static void Describe(platform::Type<ToggleGroupConatiner>& type);
    std::string name;
    std::vector<platform::Ref<platform::Toggle>> toggles;
    std::vector<platform::Ref<platform::Image>> graffics;  ///< One for each toggle.
  };
  /// A button that Escape presses while it is shown; unless `nobrakable`, the first such one ends the search.
  struct EscapeEventConatiner {
    static void Describe(platform::Type<EscapeEventConatiner>& type);
    std::string name;
    platform::Ref<platform::Button> target_button;
    bool nobrakable = false;
  };

  static void Describe(platform::Type<UIUpgrader>& type);

  void OnUpdate() override;

  /// Slides the screen in from the left, and the one shown so far out to the right.
  void SwipeFromLast(platform::UiRect* screen);
  void SwipeToLast();  ///< Back to the screen before.
  void SetLastScreen(platform::UiRect* screen);
  void SetNextScreen(platform::UiRect* screen);
  void SetSliderDir(int dir) { sliderdir = dir; }
  void SliderUp(platform::UiRect* slider) { targslide = slider; }
  void SliderReset() { targslide = nullptr; }
  void ToggleGroupUpdate(int group);
  /// Presses every Escape button, shown or not; a main controller first has the others do so.
  void EscapeAuto();
  /// The Escape check of one frame in which the key went down.
  void EscapeCheck();
  int Swipped() const { return swipped; }

  std::vector<FontsFromTarg> FontsFromTargets;
  std::vector<ToggleGroupConatiner> TogGroups;
  std::vector<EscapeEventConatiner> EscapeEvents;
  float SwipeSpeed = 5;
  float minswipe = 200;  ///< Units a second at the least.
  platform::Ref<platform::UiRect> DefaultScreen;
  platform::Ref<platform::UiRect> LastScreen;
  platform::Ref<platform::UiRect> NextScreen;
  platform::Event<> onfinishanim;  ///< Once, when the incoming screen has arrived.
  std::vector<platform::Ref<platform::SceneObject>> BlockEscapeOBjects;
  platform::Ref<platform::UiRect> targslide;
  int sliderdir = 0;
  bool maincontroller = false;

 private:
  void FitFonts();
  void StartSwipe();
  void SwipeStep();

  float width = 0;
  int swipped = 0;
  bool lastArrived_ = false;
  bool nextArrived_ = false;
  platform::Ref<platform::Canvas> canvas;
};
