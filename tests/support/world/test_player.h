#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assembly/game.h"
#include "support/temp_folder.h"

namespace support {

/// One person's device in a test world: a data folder that lasts, and the game that may be running on it.
class TestPlayer : private platform::Clock {
 public:
  TestPlayer(std::string name, const platform::Clock& clock) : name_(std::move(name)), clock_(clock) {}

  const std::string& Name() const { return name_; }
  const TempFolder& Folder() const { return folder_; }
  bool Playing() const { return app_ != nullptr; }
  platform::App& Game();  ///< Makes it the current app. Throws when it is not running.

  void Launch(velto::GameOptions options);  ///< Ends the running game first.
  void Quit();
  void StepIfDue();

  /// The error lines of this device's games since the last call.
  std::vector<std::string> TakeErrors();

  bool frozen = false;      ///< Its game gets no frames, as if it hung.
  double calendarSkew = 0;  ///< Seconds by which the device's date is ahead of the server's.

 private:
  double Seconds() const override { return clock_.Seconds(); }
  platform::DateTime Now() const override { return clock_.Now().AddSeconds(calendarSkew); }
  void CollectErrors();

  std::string name_;
  const platform::Clock& clock_;
  TempFolder folder_;
  std::unique_ptr<platform::App> app_;
  double nextFrame_ = 0;
  int errorsSeen_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace support
