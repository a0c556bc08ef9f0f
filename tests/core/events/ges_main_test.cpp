/*
 * Checks the order and lifetime of handlers on the global event bus, and which debug lines get
 * written under each switch setting. Handlers append to one shared text, so a single comparison
 * covers who ran, in what order and with how many arguments. The logging tests read the app's log
 * instead.
 */
#include "core/events/ges_main.h"

#include "core/log/debugger.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"

namespace GlobalEventSystem {
namespace {

using CustomDebugger::Debugger;
using EventBus = support::AppTest;
using Logging = support::AppTest;

std::string& Heard() { return platform::Slot<std::string>(); }
void HearPlainly() { Heard() += "plain "; }

struct Hearer : platform::Component {
  // Leaves the object's name, the key and the argument count, as in "aK2".
  void Hear(const platform::Args& args, const std::string& key) {
    Heard() += Object().name + key + std::to_string(args.size()) + " ";
  }
  // Removes itself while the call is still going through the handlers, which must not make the
  // call skip the ones after it.
  void HearOnce() {
    Heard() += "once ";
    ges_Main::RemoveListener("K", {this, &Hearer::HearOnce});
  }
};

TEST_F(EventBus, HandlersRunInOrderUntilRemovedOrDestroyed) {
  Hearer* a = &platform::SceneObject::Create("a").Add<Hearer>();
  Hearer* b = &platform::SceneObject::Create("b").Add<Hearer>();
  ges_Main::AddListener("K", {a, &Hearer::HearOnce});
  // Adding the same handler twice is kept as two entries, so "a" is heard both before and after
  // "b".
  for (Hearer* hearer : {a, b, a}) ges_Main::AddListener("K", {hearer, &Hearer::Hear});
  ges_Main::AddListener("K", &HearPlainly);
  ges_Main::Call("K", {1.5f, "text"});
  EXPECT_EQ(std::exchange(Heard(), ""), "once aK2 bK2 aK2 plain ");

  // One removal takes away both entries of this handler.
  ges_Main::RemoveListener("K", {a, &Hearer::Hear});
  // The scene component forwards the key without arguments, hence the count 0.
  Spawn(R"({"components": {"ges_SceneController": {}}})").Send("Call", {"K"});
  EXPECT_EQ(std::exchange(Heard(), ""), "bK0 plain ");

  // A destroyed listener drops out without being removed by hand.
  b->Object().Destroy();
  Step();
  ges_Main::Call("K");
  EXPECT_EQ(Heard(), "plain ");
}

// "Known" has no handlers left but was once registered, so calling it stays silent. Only "Odd"
// leaves a line, and logging must be enabled for that line to be written.
TEST_F(EventBus, OnlyAKeyThatNobodyEverHeardIsLogged) {
  Debugger::SetEnable(true);
  ges_Main::AddListener("Known", &HearPlainly);
  ges_Main::RemoveListener("Known", &HearPlainly);
  ges_Main::Call("Known");
  ges_Main::Call("Odd");
  ASSERT_EQ(app->Log().Lines().size(), 1);
  EXPECT_THAT(app->Log().Lines()[0].text,
              AllOf(testing::StartsWith("[DEBUG] <ges_Main> [Call] <color=red>Event with key Odd not "
                                        "contains</color>\n \nStackFrames:\n    "),
                    testing::HasSubstr("\n    ges_Main:Call()\n"), testing::EndsWith("()\n")));
}

TEST_F(Logging, TheRemoteSwitchAndTheBuildDecideWhatIsWritten) {
  // With the setting missing, errors go out bare and the rest only when enabled. With it off,
  // everything goes out bare. With it on, everything is decorated when enabled and nothing is
  // written otherwise.
  const struct {
    std::optional<bool> setting;
    bool enable;
    const char* written;
  } cases[] = {{std::nullopt, false, "e|"}, {std::nullopt, true, "[DEBUG] d|[WARNING] w|e|"},
               {false, false, "d|w|e|"},    {false, true, "d|w|e|"},
               {true, false, ""},           {true, true, "[DEBUG] d|[WARNING] w|[ERROR] e|"}};
  for (const auto& test : cases) {
    platform::Slot<CustomDebugger::DebuggerHooks>() = {[&](auto&) { return test.setting.has_value(); },
                                                       [&](auto&) { return test.setting == true; }};
    Debugger::SetEnable(test.enable);
    Debugger::Log("d");
    Debugger::Warning("w");
    Debugger::Error("e");
    std::string written;
    // Keeps the first line of each entry, which cuts off the stack frames.
    for (const auto& line : app->Log().Lines()) written += line.text.substr(0, line.text.find('\n')) + "|";
    EXPECT_EQ(written, test.written);
    app->Log().Clear();
  }
  // The hooks refer to the loop's variables, so they must not stay installed after it.
  platform::Slot<CustomDebugger::DebuggerHooks>() = {};
}

}  // namespace
}  // namespace GlobalEventSystem
