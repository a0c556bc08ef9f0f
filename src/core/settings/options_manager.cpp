/*
 * Applies graphics choices to the engine, stores anti-aliasing and shadows in the preferences and
 * repaints the panel to match. The button handlers change a value first and then call
 * `UIGuncelle`, which reads the current state back instead of being told what changed. Shadows
 * depend on the quality level: below level 2 they are switched off and cannot be switched on.
 * `OnStart` brings the stored values into the engine before the first painting.
 */
#include "core/settings/options_manager.h"

#include "platform/base/format.h"
#include "platform/device/device.h"
#include "platform/render/quality.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace {

using platform::Preferences;

platform::Device& Engine() { return platform::Slot<platform::Device>(); }

void Paint(const platform::SceneObject& child, const platform::Color& color) {
  // Children without an image are passed over.
  if (auto* image = child.Get<platform::Image>()) image->color = color;
}

/// Paints the children of `parent`: the one called `selected` active, the others passive.
void PaintChoice(platform::SceneObject* parent, const std::string& selected, const OptionsManager& options) {
  if (!parent) return;
  for (const platform::SceneObject* child : parent->Children())
    Paint(*child, child->name == selected ? options.renkAktif : options.renkPasif);
}

}  // namespace

void OptionsManager::Describe(platform::Type<OptionsManager>& type) {
  using Self = OptionsManager;
  type.Field("imgBtnShadow", &Self::imgBtnShadow)
      .Field("offsetX", &Self::offsetX)
      .Field("offsetY", &Self::offsetY)
      .Field("PanelAAButtons", &Self::PanelAAButtons)
      .Field("PanelGraphcsButtons", &Self::PanelGraphcsButtons)
      .Field("PanelOptions", &Self::PanelOptions)
      .Field("renkAktif", &Self::renkAktif)
      .Field("renkPasif", &Self::renkPasif)
      .Field("sldSensivitySlider", &Self::sldSensivitySlider)
      .Field("txtBtnShadow", &Self::txtBtnShadow)
      .Field("txtSensivity", &Self::txtSensivity)
      .Method("GrafikAyarla", &Self::GrafikAyarla)
      .Method("On_GolgeClicked", &Self::On_GolgeClicked)
      .Method("On_OptionsAADegistir", &Self::On_OptionsAADegistir)
      .Method("On_OptionsPanelKapat", &Self::On_OptionsPanelKapat)
      .Method("On_SensivityResetClicked", &Self::On_SensivityResetClicked)
      .Method("On_SensivitySlider", &Self::On_SensivitySlider);
}

void OptionsManager::AyarlariOku() { Engine().antiAliasing = Preferences::GetInt(kAntiAliasing, 0); }

int OptionsManager::AntiAliasing() { return Engine().antiAliasing; }

void OptionsManager::SetAntiAliasing(int level) {
  // Both places need the value: `UIGuncelle` shows the engine's, and `AyarlariOku` restores the
  // preference at the next start.
  Engine().antiAliasing = level;
  Preferences::Set(kAntiAliasing, level);
}

// Reads the preference and not the engine, so the answer is also right before `OnStart` has
// applied it.
bool OptionsManager::Golge() { return Preferences::GetInt(kShadowsOff, 0) == 0; }

void OptionsManager::SetGolge(bool on) {
  Preferences::Set(kShadowsOff, on ? 0 : 1);
  Engine().shadows = on;
}

void OptionsManager::SetSensivity(float value) { Preferences::Set(kSensitivity, value); }

void OptionsManager::GrafikAyarla(const std::string& levelName) {
  // The delayed call reads the name from this field, so after two calls within a tenth of a second
  // both apply the later name.
  hedefgrafik = levelName;
  After(0.1, [this] { grafikAyarlariniUygula(); });
}

void OptionsManager::grafikAyarlariniUygula() {
  for (std::size_t level = 0; level < platform::kQualityLevels.size(); ++level) {
    // A name that matches no level leaves the current level as it was.
    if (platform::kQualityLevels[level].name == hedefgrafik)
      Engine().SetQualityLevel(static_cast<int>(level));
  }
  // Checked after the level is set, since it depends on the new one. The choice is also stored, so
  // going from level 2 to 1 and back to 2 leaves shadows off.
  if (Engine().QualityLevel() < 2) SetGolge(false);
  UIGuncelle();
}

void OptionsManager::UIGuncelle() {
  const std::string_view level = platform::kQualityLevels[Engine().QualityLevel()].name;
  // The buttons are found by the names of their objects: a level called `High` would light
  // `ButtonHigh`, and an anti-aliasing of 4 lights the child called `4`.
  PaintChoice(PanelGraphcsButtons, "Button" + std::string(level), *this);
  PaintChoice(PanelAAButtons, std::to_string(AntiAliasing()), *this);
  const bool shadows = Golge();
  if (imgBtnShadow) imgBtnShadow->color = shadows ? renkAktif : renkPasif;
  if (txtBtnShadow) txtBtnShadow->text = shadows ? "Shadows On" : "Shadows Off";
  if (txtSensivity) txtSensivity->text = platform::FormatNumber(Sensivity(), "F2");
  if (sldSensivitySlider) sldSensivitySlider->ShowValue(Sensivity());
}

void OptionsManager::On_GolgeClicked() {
  // Shadows that are on go off at any level. Shadows that are off come on only from level 2 up: at
  // level 1 the result is `true && false`, so they stay off.
  SetGolge(!Golge() && Engine().QualityLevel() >= 2);
  UIGuncelle();
}

void OptionsManager::On_OptionsAADegistir(const std::string& level) {
  const std::optional<int> parsed = platform::ParseInt(level);
  // Text that is not a number changes nothing, neither the engine nor the preference.
  if (!parsed) return;
  SetAntiAliasing(*parsed);
  UIGuncelle();
}

void OptionsManager::On_OptionsPanelKapat() {
  if (PanelOptions) PanelOptions->SetActive(false);
}

void OptionsManager::On_SensivityResetClicked() {
  SetSensivity(1);
  UIGuncelle();
}

void OptionsManager::On_SensivitySlider(float value) {
  SetSensivity(value);
  // Only the text is refreshed, since the slider already stands where it was moved.
  if (txtSensivity) txtSensivity->text = platform::FormatNumber(Sensivity(), "F2");
}

void OptionsManager::OnStart() {
  AyarlariOku();
  // Set on the engine directly: the value has just come from the preference, so there is nothing
  // to store.
  Engine().shadows = Golge();
  // The panel is optional. Without one the buttons are still painted, as they are separate
  // references.
  if (!PanelOptions) return UIGuncelle();
  PanelOptions->SetActive(false);
  PanelOptions->SetLocalPosition({});
  UIGuncelle();
}

VELTO_COMPONENT(OptionsManager);
