/*
 * Saves the element's resting height at the start and adds the banner's room to that saved value
 * on each update, so the offset cannot pile up.
 */
#include "engagement/ads/banner_space.h"

#include "engagement/ads/ads_main.h"
#include "platform/scene/types/type.h"

namespace AdvertisingSystem {

VELTO_COMPONENT(BannerSpace);

void BannerSpace::Describe(platform::Type<BannerSpace>& type) { type.Field("room", &BannerSpace::room); }

void BannerSpace::OnStart() {
  rect_ = Object().Get<platform::UiRect>();
  if (rect_) baseY_ = rect_->position.y;
}

void BannerSpace::OnUpdate() {
  if (rect_) rect_->position = {rect_->position.x, baseY_ + (AdsMain::BannerShowed() ? room : 0)};
}

}  // namespace AdvertisingSystem
