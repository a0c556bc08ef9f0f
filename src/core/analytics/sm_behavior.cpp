/*
 * Turns the configured names into update functions once at the start, then runs these in every
 * OnUpdate. An unknown name is logged and skipped.
 */
#include "core/analytics/sm_behavior.h"

#include <utility>

#include "core/analytics/sm_session_keeper.h"
#include "platform/scene/types/type.h"

namespace SelfQuellic {

VELTO_COMPONENT(sm_Behavior);

void sm_Behavior::Describe(platform::Type<sm_Behavior>& type) {
  type.Field("ConnectedBehaviors", &sm_Behavior::ConnectedBehaviors);
}

void sm_Behavior::OnStart() {
  Object().KeepAcrossScenes();
  for (const std::string& name : std::exchange(ConnectedBehaviors, {})) {
    if (name == platform::kTypeName<Behaviors::sm_SessionKeeper>) {
      // The closure owns its keeper, so the timer and the new-session flag last from frame to
      // frame.
      behaviors_.emplace_back([keeper = Behaviors::sm_SessionKeeper()]() mutable { keeper.Update(); });
    } else {
      platform::LogError("<sm_Behavior> [Start] There is no behaviour " + name);
    }
  }
}

void sm_Behavior::OnUpdate() {
  for (const auto& update : behaviors_) update();
}

}  // namespace SelfQuellic
