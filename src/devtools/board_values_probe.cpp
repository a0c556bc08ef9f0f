#include "core/log/debugger.h"
#include "core/net/boards/lb_main.h"
#include "platform/scene/types/type.h"

/// Lets a developer check from a wire that the backend answers with the player's board values.
class Test : public platform::Component {
 public:
  static void Describe(platform::Type<Test>& type) { type.Method("DoSomething", &Test::DoSomething); }

  static void DoSomething() {
    Leaderboards::lb_Main::GetAllBoardsValue(
        [](const auto& /*values*/) { CustomDebugger::Debugger::Log("<Test> Delegate is OK"); });
  }
};

VELTO_COMPONENT(Test);
