/*
 * Drives screen swipes, the Escape key, font sizes and toggle graphics for a part of the
 * interface. The swipe methods choose `LastScreen` and `NextScreen` and `StartSwipe` places them;
 * `OnUpdate` then moves them frame by frame until `swipped`, the number of screens still moving,
 * is back at 0. While it is above 0, `EscapeCheck` ignores the key. An instance marked
 * `maincontroller` also passes Escape on to the instances that are not.
 */
#include "core/ui/navigation/ui_upgrader.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace {

constexpr const char* kBackChild = "back";

// A screen without such a child is left as it is.
void ShowBack(platform::UiRect& screen, bool shown) {
  if (platform::SceneObject* back = screen.Object().Find(kBackChild)) back->SetActive(shown);
}

}  // namespace

VELTO_COMPONENT(UIUpgrader);

void UIUpgrader::FontsFromTarg::Describe(platform::Type<FontsFromTarg>& type) {
  type.Field("name", &FontsFromTarg::name)
      .Field("mainTarget", &FontsFromTarg::mainTarget)
      .Field("targets", &FontsFromTarg::targets)
      .Field("scaling", &FontsFromTarg::scaling);
}

void UIUpgrader::ToggleGroupConatiner::Describe(platform::Type<ToggleGroupConatiner>& type) {
  type.Field("name", &ToggleGroupConatiner::name)
      .Field("toggles", &ToggleGroupConatiner::toggles)
      .Field("graffics", &ToggleGroupConatiner::graffics);
}

void UIUpgrader::EscapeEventConatiner::Describe(platform::Type<EscapeEventConatiner>& type) {
  type.Field("name", &EscapeEventConatiner::name)
      .Field("target_button", &EscapeEventConatiner::target_button)
      .Field("nobrakable", &EscapeEventConatiner::nobrakable);
}

void UIUpgrader::Describe(platform::Type<UIUpgrader>& type) {
  type.Field("FontsFromTargets", &UIUpgrader::FontsFromTargets)
      .Field("TogGroups", &UIUpgrader::TogGroups)
      .Field("EscapeEvents", &UIUpgrader::EscapeEvents)
      .Field("SwipeSpeed", &UIUpgrader::SwipeSpeed)
      .Field("minswipe", &UIUpgrader::minswipe)
      .Field("DefaultScreen", &UIUpgrader::DefaultScreen)
      .Field("LastScreen", &UIUpgrader::LastScreen)
      .Field("NextScreen", &UIUpgrader::NextScreen)
      .Field("onfinishanim", &UIUpgrader::onfinishanim)
      .Field("BlockEscapeOBjects", &UIUpgrader::BlockEscapeOBjects)
      .Field("sliderdir", &UIUpgrader::sliderdir)
      .Field("maincontroller", &UIUpgrader::maincontroller)
      .Method("SwipeFromLast", &UIUpgrader::SwipeFromLast)
      .Method("SwipeToLast", &UIUpgrader::SwipeToLast)
      .Method("SetLastScreen", &UIUpgrader::SetLastScreen)
      .Method("SetNextScreen", &UIUpgrader::SetNextScreen)
      .Method("SetSliderDir", &UIUpgrader::SetSliderDir)
      .Method("SliderUp", &UIUpgrader::SliderUp)
      .Method("SliderReset", &UIUpgrader::SliderReset)
      .Method("ToggleGroupUpdate", &UIUpgrader::ToggleGroupUpdate)
      .Method("EscapeAuto", &UIUpgrader::EscapeAuto);
}

void UIUpgrader::OnUpdate() {
  // Nothing else runs until a canvas is found, and a swipe cannot start before then either,
  // because it needs the canvas width.
  if (!canvas) {
    canvas = Object().GetInParents<platform::Canvas>();
    return;
  }
  FitFonts();
  if (platform::Input::KeyPressed(platform::Key::Escape)) {
    if (maincontroller) {
      for (UIUpgrader* other : platform::FindAll<UIUpgrader>()) {
        if (other != this && !other->maincontroller) other->EscapeCheck();
      }
    }
    EscapeCheck();
  }
  if (swipped > 0) SwipeStep();
  if (targslide) targslide->position += platform::Vec2(static_cast<float>(sliderdir), 0);
}

// Sizes are in canvas units already, so the fitted size needs no scaling.
void UIUpgrader::FitFonts() {
  for (const FontsFromTarg& fonts : FontsFromTargets) {
    if (!fonts.mainTarget) continue;
    const float fitted = std::trunc(fonts.mainTarget->FittedSize());
    // Targets and scalings pair up by index, and entries without a partner are ignored. A fitted
    // size of 31.7 becomes 31, and a scaling of 0.5 then gives 15.5, cut to 15.
    for (std::size_t k = 0; k < fonts.targets.size() && k < fonts.scaling.size(); ++k) {
      if (fonts.targets[k]) fonts.targets[k]->size = std::trunc(fonts.scaling[k] * fitted);
    }
  }
}

void UIUpgrader::EscapeCheck() {
  if (swipped > 0) return;
  // One active object in this list is enough to hold back all the entries.
  if (std::ranges::any_of(BlockEscapeOBjects, [](const auto& object) { return object && object->Active(); }))
    return;
  for (const EscapeEventConatiner& entry : EscapeEvents) {
    // Entries whose button is hidden are passed over. The first visible one is pressed and ends
    // the search, unless `nobrakable` lets the next visible entry run as well.
    if (!entry.target_button || !entry.target_button->Object().ActiveInHierarchy()) continue;
    entry.target_button->onClick.Invoke();
    if (!entry.nobrakable) return;
  }
}

// Presses every entry's button, without the tests for swipes, blocking objects and visibility that
// `EscapeCheck` makes. Main controllers skip one another, so the calls go only one level deep.
void UIUpgrader::EscapeAuto() {
  if (maincontroller) {
    for (UIUpgrader* other : platform::FindAll<UIUpgrader>()) {
      if (other != this && !other->maincontroller) other->EscapeAuto();
    }
  }
  for (const EscapeEventConatiner& entry : EscapeEvents) {
    if (entry.target_button) entry.target_button->onClick.Invoke();
  }
}

void UIUpgrader::ToggleGroupUpdate(int group) {
  if (group < 0 || group >= static_cast<int>(TogGroups.size())) return;
  const ToggleGroupConatiner& toggles = TogGroups[group];
  for (std::size_t k = 0; k < toggles.toggles.size() && k < toggles.graffics.size(); ++k) {
    if (toggles.toggles[k] && toggles.graffics[k])
      toggles.graffics[k]->color.a = toggles.toggles[k]->IsOn() ? 0 : 1;
  }
}

// Hides the screen held so far but does not show the new one; `StartSwipe` does that. Null just
// clears the slot.
void UIUpgrader::SetLastScreen(platform::UiRect* screen) {
  if (LastScreen) LastScreen->Object().SetActive(false);
  LastScreen = screen;
}

void UIUpgrader::SetNextScreen(platform::UiRect* screen) {
  if (NextScreen) NextScreen->Object().SetActive(false);
  NextScreen = screen;
}

void UIUpgrader::SwipeFromLast(platform::UiRect* screen) {
  // Asking again for the screen already shown or arriving does not restart the swipe.
  if (!screen || screen == NextScreen.Get()) return;
  // The first swipe has no earlier screen and leaves from `DefaultScreen`. With A as default,
  // going to B and then C makes the pairs A, B and B, C.
  LastScreen = NextScreen ? NextScreen : DefaultScreen;
  NextScreen = screen;
  StartSwipe();
}

void UIUpgrader::SwipeToLast() {
  // The swap makes a second call return to the screen the first one left.
  std::swap(LastScreen, NextScreen);
  StartSwipe();
}

void UIUpgrader::StartSwipe() {
  if (!NextScreen || !LastScreen || !canvas) return;
  width = canvas->Size().x;
  // Both screens move right by one canvas width: at a width of 1000 the next goes from -1000 to 0
  // and the last from 0 to 1000.
  NextScreen->position = {-width, NextScreen->position.y};
  LastScreen->position = {0, LastScreen->position.y};
  NextScreen->Object().SetActive(true);
  LastScreen->Object().SetActive(true);
  // The child stays hidden until the screen has arrived.
  ShowBack(*NextScreen, false);
  lastArrived_ = nextArrived_ = false;
  swipped = 2;
}

void UIUpgrader::SwipeStep() {
  const float step = SwipeSpeed * platform::Time::Delta();
  if (LastScreen && !lastArrived_) {
    float& x = LastScreen->position.x;
    // Moves by a share of the remaining distance, so the screen slows down as it nears the end. At
    // a width of 1000 and a step of 0.1 it moves 100, then 90. `minswipe` sets a floor for that
    // distance, without which the steps would keep shrinking short of the edge.
    if (x < width) x += std::max(width - x, minswipe) * step;
    if (x >= width) {
      // The last step can overshoot, so the position is set to the exact end.
      x = width;
      LastScreen->Object().SetActive(false);
      lastArrived_ = true;
      --swipped;
    }
  }
  if (NextScreen && !nextArrived_) {
    float& x = NextScreen->position.x;
    if (x < 0) x += std::max(-x, minswipe) * step;
    if (x >= 0) {
      nextArrived_ = true;
      --swipped;
      onfinishanim.Invoke();
      // Callbacks added from code for this swipe must not run again after the next one.
      onfinishanim.RemoveAllListeners();
      x = 0;
      ShowBack(*NextScreen, true);
    }
  }
  // A screen destroyed on the way would never count down, and `swipped` would stay above 0 and
  // keep Escape blocked.
  if (!LastScreen || !NextScreen) swipped = 0;
}
