#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/event.h"

namespace UI::Messages {

/// The start-up step that offers the store page when a newer version has been published.
class VersionController : public platform::Component {
 public:
  static void Describe(platform::Type<VersionController>& type);

  /// "1.25" and "1.25.3" read as 1.25; none for a text that does not start with a number.
  static std::optional<float> VersionNumber(std::string_view version);

  /// True when start-up may go on at once; false while the update pop-up waits for the player.
  bool VersionChecker();
  static void NewVersionDelegate();
  void IgnoreNewVersion();

  void OnStart() override;

  platform::Event<> onLoadingFinsih;

 private:
  bool finished_ = false;
};

}  // namespace UI::Messages
