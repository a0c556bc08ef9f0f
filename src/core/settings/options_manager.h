#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The older graphics options: the quality level by name, the anti-aliasing and shadows, each kept in a
/// preference of its own apart from the user settings, and shown on the panel's buttons.
class OptionsManager : public platform::Component {
 public:
  static constexpr std::string_view kAntiAliasing = "opt_aa";
  static constexpr std::string_view kShadowsOff = "opt_golge";  ///< 1: off; 0 or none: on.
  static constexpr std::string_view kSensitivity = "opt_sens";

  static void Describe(platform::Type<OptionsManager>& type);

  static void AyarlariOku();  ///< Applies the stored anti-aliasing.
  static int AntiAliasing();
  static void SetAntiAliasing(int level);
  static bool Golge();
  static void SetGolge(bool on);
  static float Sensivity() { return 1; }
  static void SetSensivity(float value);

  /// Applies the quality level of that name a tenth of a second later.
  void GrafikAyarla(const std::string& levelName);
  void grafikAyarlariniUygula();
  void UIGuncelle();

  void On_GolgeClicked();
  void On_OptionsAADegistir(const std::string& level);
  void On_OptionsPanelKapat();
  void On_SensivityResetClicked();
  void On_SensivitySlider(float value);

  void OnStart() override;

  std::string hedefgrafik;
  platform::Ref<platform::Image> imgBtnShadow;
  int offsetX = 125;
  int offsetY = 160;
  platform::Ref<platform::SceneObject> PanelAAButtons;
  platform::Ref<platform::SceneObject> PanelGraphcsButtons;
  platform::Ref<platform::SceneObject> PanelOptions;
  platform::Color renkAktif;
  platform::Color renkPasif;
  platform::Ref<platform::Slider> sldSensivitySlider;
  platform::Ref<platform::Text> txtBtnShadow;
  platform::Ref<platform::Text> txtSensivity;
};
