/*
 * Checks level and exact text of each log line for the three states of the remote switch. A test
 * sets the switch, logs, then takes the lines, which also empties the log. Enabling the debugger
 * comes last because it lasts for the rest of the test.
 */
#include "core/log/debugger.h"

#include "platform/scene/app.h"
#include "support/app_test.h"

namespace CustomDebugger {
namespace {

using platform::LogLevel;

class DebuggerTest : public support::AppTest {
 protected:
  /// The remote switch: missing, off or on.
  void Switch(std::optional<bool> on) {
    // The first hook says whether the setting exists and the second gives its value, so a missing
    // switch can be told from one that is off.
    platform::Slot<DebuggerHooks>() = {[on](const std::string&) { return on.has_value(); },
                                       [on](const std::string&) { return on.value_or(false); }};
  }
  std::vector<std::pair<LogLevel, std::string>> Lines() {
    std::vector<std::pair<LogLevel, std::string>> lines;
    for (const auto& [level, text] : app->Log().Lines()) lines.emplace_back(level, text);
    // Emptied so that the next check sees only newer lines.
    app->Log().Clear();
    return lines;
  }
};

TEST_F(DebuggerTest, PlainLinesGoOutWhereTheSwitchSaysAndDecoratedOnesOnlyWhenEnabled) {
  // Without a switch and with the debugger disabled, only errors are written, and without any
  // decoration.
  Switch(std::nullopt);
  Debugger::Log("<A> [B] quiet");
  Debugger::Warning("quiet");
  Debugger::Error("<A> [B] bare");
  EXPECT_THAT(Lines(), testing::ElementsAre(testing::Pair(LogLevel::Error, "<A> [B] bare")));

  Switch(false);
  Debugger::Log("one");
  Debugger::Warning("two");
  Debugger::Error("three");
  EXPECT_THAT(Lines(), testing::ElementsAre(testing::Pair(LogLevel::Debug, "one"),
                                            testing::Pair(LogLevel::Warning, "two"),
                                            testing::Pair(LogLevel::Error, "three")));

  // With the switch on but the debugger disabled, even errors are dropped.
  Switch(true);
  Debugger::Error("unseen");
  EXPECT_THAT(Lines(), testing::IsEmpty());
  Debugger::SetEnable(true);
  Debugger::Log("<A> [B] text");
  Debugger::Warning("w");
  const auto lines = Lines();
  // Stops here on a wrong count, since the lines are indexed below.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, LogLevel::Debug);
  EXPECT_THAT(lines[0].second, testing::StartsWith("[DEBUG] <A> [B] text\n \nStackFrames:\n    "));
  EXPECT_THAT(lines[0].second, testing::EndsWith("()\n"));
  // Warnings indent their stack frames with non-breaking-space entities, where plain log lines use
  // blanks.
  EXPECT_THAT(lines[1].second, testing::StartsWith("[WARNING] w\n \nStackFrames:\n &nbsp; &nbsp; &nbsp;"));
}

}  // namespace
}  // namespace CustomDebugger
