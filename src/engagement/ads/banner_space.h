#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace AdvertisingSystem {

/// Keeps an element at the bottom of the screen clear of the banner: while a banner shows, the element
/// stands above it, and it goes back down once the banner is gone.
class BannerSpace : public platform::Component {
 public:
  static void Describe(platform::Type<BannerSpace>& type);

  void OnStart() override;
  void OnUpdate() override;

  float room = 84;  ///< Of the banner and its margin, in pixels at 720p.

 private:
  platform::Ref<platform::UiRect> rect_;
  float baseY_ = 0;
};

}  // namespace AdvertisingSystem
