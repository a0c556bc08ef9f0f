#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "platform/scene/types/type.h"

namespace HttpNetworking {

/// For trying the client by hand: wire a control to `Send`, and the reply appears in the log.
class TestScript : public platform::Component {
 public:
  static void Describe(platform::Type<TestScript>& type) { type.Method("Send", &TestScript::Send); }

  void Send() { hnet_Main::Send(RequestTypes::GetUserInfo, &TestScript::Del); }
  static void Del(const Reply& reply) { CustomDebugger::Debugger::Log(reply.value_or("")); }
};

VELTO_COMPONENT(TestScript);

}  // namespace HttpNetworking
