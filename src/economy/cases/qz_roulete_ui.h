#pragma once

#include "economy/cases/roulette_spinner.h"

namespace Marketplace::Roulette {

/// The case-opening panel: the roulette strip that grants what it stops on and shows it in the reward
/// pop-up, with "One More" while another case of the kind is owned. It goes once the reward is shown.
class QZRouleteUI : public RouletteSpinner {
 public:
  static void Describe(platform::Type<QZRouleteUI>& type);

  /// Also names the case above the strip.
  void Initialize(const std::string& BlockId, std::function<void()> RepeatSpin,
                  std::function<void(const DropContainer&)> OnItemCalculated);
  void TakeItem(const DropContainer& item) override;
  void SetDrop(const DropContainer& drop) override;
  /// Keeps the menu's Back from closing what lies under the panel.
  void OnEnable() override;

  platform::Ref<platform::Text> caseName;
};

}  // namespace Marketplace::Roulette
