#pragma once

#include "platform/scene/event.h"

namespace RemoteSettingsStr {

/// Starts the remote settings, reports their first load, and requests them again from time to time.
class rms_Behavior : public platform::Component {
 public:
  static void Describe(platform::Type<rms_Behavior>& type);

  void OnStart() override;
  void OnUpdate() override;

  platform::Event<> onLoadingFinsih;

 private:
  bool firstLoaded_ = false;
};

}  // namespace RemoteSettingsStr
