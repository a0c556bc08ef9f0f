/*
 * Sends each log line out plain, sends it out with its level and call stack, or drops it. The
 * remote setting is asked for anew with every line, through the hooks in the app's slot, so a
 * change takes effect with the next line. `Enable` matters only for lines that do not go out
 * plain.
 */
#include "core/log/debugger.h"

#include "platform/base/call_stack.h"
#include "platform/base/names.h"
#include "platform/scene/app.h"

namespace CustomDebugger {
namespace {

using LogTypes = Debugger::LogTypes;

constexpr const char* kRemoteSwitch = "logging_CustomDebugger";

struct DebuggerState {
  bool enable = false;
};

bool GoesOutPlain(LogTypes type) {
  const DebuggerHooks& hooks = platform::Slot<DebuggerHooks>();
  // An empty `std::function` throws when called, hence the test before the call. `settingIsOn` is
  // called without one, so the two hooks have to be set together.
  if (!hooks.settingExists || !hooks.settingExists(kRemoteSwitch)) return type == LogTypes::ERROR;
  return !hooks.settingIsOn(kRemoteSwitch);
}

std::string Decorated(LogTypes type, std::string_view text) {
  const char* indent = type == LogTypes::DEBUG ? "\n    " : "\n &nbsp; &nbsp; &nbsp;";
  std::string line =
      "[" + std::string(platform::EnumName(type)) + "] " + std::string(text) + "\n \nStackFrames:";
  for (const platform::StackFrame& frame : platform::CallStack()) {
    line += indent + frame.owner + ":" + frame.function + "()";
  }
  return line + "\n";
}

// With the setting missing and `Enable` off, an error goes out plain while a debug line or a
// warning is dropped before its call stack is gathered.
void WriteLine(LogTypes type, std::string_view text) {
  if (GoesOutPlain(type)) {
    Debugger::Sender(type, text);
  } else if (Debugger::Enable()) {
    Debugger::Sender(type, Decorated(type, text));
  }
}

}  // namespace

bool Debugger::Enable() { return platform::Slot<DebuggerState>().enable; }
void Debugger::SetEnable(bool enable) { platform::Slot<DebuggerState>().enable = enable; }

void Debugger::Log(std::string_view text) { WriteLine(LogTypes::DEBUG, text); }
void Debugger::Warning(std::string_view text) { WriteLine(LogTypes::WARNING, text); }
void Debugger::Error(std::string_view text) { WriteLine(LogTypes::ERROR, text); }

void Debugger::Sender(LogTypes type, std::string_view text) {
  switch (type) {
    case LogTypes::DEBUG:
      return platform::LogDebug(text);
    case LogTypes::WARNING:
      return platform::LogWarning(text);
    case LogTypes::ERROR:
      return platform::LogError(text);
  }
}

}  // namespace CustomDebugger
