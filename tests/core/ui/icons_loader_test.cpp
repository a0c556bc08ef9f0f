#include "core/ui/icons/icons_loader.h"

#include "support/app_test.h"

namespace Utility {
namespace {

class IconsLoaderTest : public support::AppTest {};

// The market's atlases are searched in their order, past the ones that are not shipped.
TEST_F(IconsLoaderTest, EachKindOfIconIsFoundInItsOwnAtlas) {
  const auto* market = IconsLoader::GetAtlas(IconType::MarketItem);
  ASSERT_NE(market, nullptr);
  EXPECT_GE(market->size(), 15u);
  EXPECT_EQ(IconsLoader::GetAtlas(IconType::MarketItem), market) << "loaded once";
  for (const char* name : {"hair_braid", "jacket_bomber", "jacket_windbreaker", "shoes_jet", "pants_camo",
                           "soft", "health_icon_micro", "rewarded_video", "skin_titan"}) {
    EXPECT_TRUE(IconsLoader::GetIcon(IconType::MarketItem, name)) << name;
  }
  EXPECT_TRUE(IconsLoader::GetIcon(IconType::UIElements, "comleted_icon"));
  EXPECT_TRUE(IconsLoader::GetIcon(IconType::UIElements, "lock_map_icon"));
}

}  // namespace
}  // namespace Utility
