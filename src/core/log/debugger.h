#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace CustomDebugger {

/// How the log reads its remote switch. While these are unset, the setting counts as missing.
struct DebuggerHooks {
  std::function<bool(const std::string& key)> settingExists;
  std::function<bool(const std::string& key)> settingIsOn;
};

/// The log that the game's code writes to. Lines are plain while the remote switch is off; otherwise they
/// carry their call stack, and appear only when `Enable` is set. Errors are also plain without the switch.
class Debugger {
 public:
  enum class LogTypes { DEBUG, WARNING, ERROR };

  static bool Enable();
  static void SetEnable(bool enable);

  static void Log(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Sender(LogTypes type, std::string_view text);
};

}  // namespace CustomDebugger
