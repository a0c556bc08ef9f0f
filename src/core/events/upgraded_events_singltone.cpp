/*
 * Runs actions after a delay on one shared component that is found, or else created, when it is
 * needed.
 */
#include "core/events/upgraded_events_singltone.h"

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Helpers {

VELTO_COMPONENT(UpgradedEventsSingltone);

UpgradedEventsSingltone& UpgradedEventsSingltone::Instance() {
  if (auto* host = platform::Singleton<UpgradedEventsSingltone>()) return *host;
  return platform::SceneObject::Create("DelayedActions").Add<UpgradedEventsSingltone>();
}

void UpgradedEventsSingltone::CallDelayedAction(float delay, std::function<void()> action) {
  // Whatever `action` captures has to stay valid until it runs, when the caller may be gone.
  Instance().After(delay, std::move(action));
}

void UpgradedEventsSingltone::OnCreate() { Object().KeepAcrossScenes(); }

}  // namespace Helpers
