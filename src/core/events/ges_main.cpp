/*
 * Keeps a list of handlers per text key and runs them in order of subscription when the key is
 * called.
 */
#include "core/events/ges_main.h"

#include <map>

#include "core/log/debugger.h"
#include "platform/scene/types/type.h"

namespace GlobalEventSystem {
namespace {

using PEvent = std::vector<Handler>;

struct BusState {
  std::map<std::string, PEvent, std::less<>> PEventList;
};

auto& Events() { return platform::Slot<BusState>().PEventList; }

}  // namespace

void ges_Main::AddListener(std::string_view key, Handler action) {
  PEvent& event = Events()[std::string(key)];
  // Handlers of destroyed components are cleared out here, when the next listener joins the same
  // key.
  std::erase_if(event, std::mem_fn(&Handler::Gone));
  event.push_back(std::move(action));
}

void ges_Main::RemoveListener(std::string_view key, const Handler& action) {
  // The key stays even when its list becomes empty, so the log line in `Call` appears only for
  // keys that never had a listener.
  if (const auto event = Events().find(key); event != Events().end()) std::erase(event->second, action);
}

void ges_Main::Call(std::string_view key, const platform::Args& args) {
  const auto event = Events().find(key);
  if (event == Events().end()) {
    CustomDebugger::Debugger::Log("<ges_Main> [Call] <color=red>Event with key " + std::string(key) +
                                  " not contains</color>");
    return;
  }
  // Handlers may subscribe or unsubscribe while they run, so the loop works on a copy; one removed
  // during the call still gets its turn.
  for (const Handler& handler : PEvent(event->second)) {
    if (!handler.Gone()) platform::Guarded(key, [&] { handler(args, event->first); });
  }
}

VELTO_COMPONENT(ges_SceneController);

void ges_SceneController::Describe(platform::Type<ges_SceneController>& type) {
  // A pointer to `ges_Main::Call` loses the default for `args`, so the form with a key alone needs
  // its own function.
  type.Method(
          "Call", +[](std::string_view key) { ges_Main::Call(key); })
      .Method("Call", &ges_Main::Call);
}

}  // namespace GlobalEventSystem
