#pragma once

#include <optional>

#include "platform/base/date_time.h"
#include "platform/base/value.h"
#include "platform/scene/component.h"

namespace Marketplace {

/// Runs the refills in every frame, and publishes every balance on the data bus under its cost type's name.
/// One lives from the first menu on; the copies that later visits to the menu bring go away.
class CurrencySystemSingltone : public platform::Component {
 public:
  static void Describe(platform::Type<CurrencySystemSingltone>& type);
  static CurrencySystemSingltone* Instance();

  /// Every refill catches up again, from that moment: the same one for all, since their own writes move
  /// the moment of the last save.
  static void CatchUpFrom(std::optional<platform::DateTime> since, bool afterPause = false);
  /// When the save was last written before this run began.
  static std::optional<platform::DateTime>& RunStart();

  void AplicationPausedChanged(const platform::Args& data);

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Marketplace
