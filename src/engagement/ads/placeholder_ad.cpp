/*
 * Runs a countdown on screen and reports once, through the callback given to Play, how the ad
 * ended. Skip and Close both go through End, which destroys the object, so each instance serves
 * one showing.
 */
#include "engagement/ads/placeholder_ad.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text.h"

namespace AdvertisingSystem {

VELTO_COMPONENT(PlaceholderAd);

void PlaceholderAd::Describe(platform::Type<PlaceholderAd>& type) {
  type.Field("seconds", &PlaceholderAd::seconds)
      .Field("format", &PlaceholderAd::format)
      .Field("doneText", &PlaceholderAd::doneText)
      .Field("countdown", &PlaceholderAd::countdown)
      .Field("skipControl", &PlaceholderAd::skipControl)
      .Field("closeControl", &PlaceholderAd::closeControl)
      .Method("Skip", &PlaceholderAd::Skip)
      .Method("Close", &PlaceholderAd::Close);
}

// `ended` must not be empty, since End does nothing without it.
void PlaceholderAd::Play(std::function<void(bool finished)> ended) {
  ended_ = std::move(ended);
  if (closeControl) closeControl->SetActive(false);
  if (skipControl) skipControl->SetActive(true);
  StartRoutine(CountDown());
}

platform::Routine PlaceholderAd::CountDown() {
  for (float left = seconds; left > 0; left -= 1) {
    // Rounding up keeps 0 off the screen while time is left: 2.5 seconds show 3, 2 and 1, with
    // waits of 1, 1 and 0.5.
    if (countdown) countdown->text = platform::Format(format, {static_cast<int>(std::ceil(left))});
    co_await platform::Seconds(std::min(1.0F, left));
  }
  counted_ = true;
  if (countdown) countdown->text = doneText.empty() ? platform::Format(format, {0}) : doneText;
  if (skipControl) skipControl->SetActive(false);
  if (closeControl) closeControl->SetActive(true);
}

void PlaceholderAd::End(bool finished) {
  if (!ended_) return;
  // Taking the callback out of the member first makes a second press find none, so the end is
  // reported once.
  const std::function<void(bool)> ended = std::move(ended_);
  ended_ = nullptr;
  Object().Destroy();
  ended(finished && counted_);
}

}  // namespace AdvertisingSystem
