#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/scene/event.h"

namespace Helpers {

/// A length of time that is shown in hours, minutes and seconds.
struct TimeSpan {
  double seconds = 0;
};

/// The game clock: the server's time plus the seconds since it arrived, so that changing the device's date
/// gains nothing. Until then, and in a scene without this component, it is the device's time.
class ServerTimePinger : public platform::Component {
 public:
  struct DateUpdate {
    static void Describe(platform::Type<DateUpdate>& type);
    platform::DateTime dateTime;
  };

  static void Describe(platform::Type<ServerTimePinger>& type);
  static ServerTimePinger* Instance();

  static platform::DateTime GetDateTime();
  /// The device has a network, the server has told the time in this run, and it answered the last request.
  static bool ServerConnectionReached();

  /// When the save was last written; none before the first time.
  static std::optional<DateUpdate> LastUpdate();
  static void UpdateLastDate();

  /// "26:03:04": hours, minutes and seconds.
  static std::string GenerateDisplayTime(TimeSpan span);
  /// "07:25": seconds and hundredths.
  static std::string GenerateDisplayTime(double totalSeconds);
  /// "02:05", or "02:05:500" with `ms`.
  static std::string FormatTime(float seconds, bool ms);

  void GetTime();
  void GetTimeResponse(const std::optional<std::string>& reply);

  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  platform::Event<> onLoadingFinsih;  ///< Once, on the first answer or failure.
  /// Seconds between two asks while the server is out of reach, and while it is in reach, so that what
  /// players are told of the connection follows it.
  float retrySeconds = 5;
  float checkSeconds = 15;

 private:
  bool asking_ = false;
  bool answeredOnce_ = false;
  double sinceAsked_ = 0;
  std::optional<platform::DateTime> currentServerTime_;
  double localTimer_ = 0;
  /// How far the device's steady clock was ahead of the timer when the game went to the background.
  std::optional<double> leadAtPause_;
};

}  // namespace Helpers
