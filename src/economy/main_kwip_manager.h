#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/catalog/reward_container.h"
#include "core/save/store/save_container.h"
#include "core/settings/settings.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_main.h"

/// What the item actions ask of the libraries after this one.
struct MainManagerHooks {
  /// The catalogue ids of the kits among the own offers that list this item among their sections.
  std::function<std::vector<std::string>(const std::string& itemId)> kitOffersOf = [](const std::string&) {
    return std::vector<std::string>();
  };
};

/// Sets the application up, follows the settings that concern all of it, and grants: every change of items
/// and currency that a player earns passes through `ParseAction`, and every purchase is granted here.
class MainKwipManager : public platform::Component,
                        public CustomSettings::ISettingChangeListener,
                        public Marketplace::IMarketplaceCalbacks {
 public:
  static void Describe(platform::Type<MainKwipManager>& type);
  static MainKwipManager* Instance();

  /// Runs the item's action text, or with `inversed` its inverse. A text that cannot be read grants nothing.
  static void ParseAction(const SectionItemBase& item, Utility::SavePriority savePriority, bool inversed);
  /// The drops of the case that `item` names, then the item itself.
  static std::vector<Customization::CustomizationMain::ItemInfo> GeneratePackItems(
      const SectionItemBase& item);
  static std::optional<UI::Messages::RewardContainer> RewardParse(const MapsSystem::RewardInfo& info,
                                                                  bool parse);
  static bool ActionsEquivalent(const std::vector<std::string>& asplited,
                                const std::vector<std::string>& bsplited);

  void InitializeMarketplace();

  void RegisterListener() override { InitializeMarketplace(); }
  void PurchaseDone(const Marketplace::MarketItem& item) override;
  void PurchaseFailed(const Marketplace::MarketItem& /*item*/) override {}
  bool CheckNull() const override { return false; }

  void SettingChanged(const std::string& id, float value, bool force) override;
  void OnStart() override;
};
