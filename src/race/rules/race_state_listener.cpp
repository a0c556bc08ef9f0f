/*
 * Compares the record's phase with the last one acted on and raises at most one fitting action per
 * frame. The same pass tracks whether a race has started, so that the return to waiting is told
 * once.
 */
#include "race/rules/race_state_listener.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "race/rules/race_game_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceStateListener);

void RaceStateListener::StateAction::Describe(platform::Type<StateAction>& type) {
  type.Field("state", &StateAction::state)
      .Field("loop", &StateAction::loop)
      .Field("action", &StateAction::action);
}

void RaceStateListener::Describe(platform::Type<RaceStateListener>& type) {
  type.Field("restartRaceAction", &RaceStateListener::restartRaceAction)
      .Field("states", &RaceStateListener::states);
}

// Restarts are told only in frames that raise an action, so a listener that tells them needs actions for the
// race and for the waiting phases.
void RaceStateListener::OnUpdate() {
  const RaceGameManager::RaceInfo* info = RaceGameManager::Info();
  if (!info) return;
  const RaceRecord::RaceState state = info->state;
  // The first fitting entry wins. If a one-off entry stands before a looping one for the same
  // phase, it runs on the first frame and the looping one from the next. isDirty lets the very
  // first action run even in Waiting, where localState already begins.
  const auto entry = std::ranges::find_if(states, [&](const StateAction& action) {
    return action.state == state && (action.state != localState || action.loop || isDirty);
  });
  if (entry == states.end()) return;
  localState = entry->state;
  entry->action.Invoke();
  isDirty = false;
  const bool waiting =
      state == RaceRecord::RaceState::Waiting || state == RaceRecord::RaceState::WaitingMinPlayers;
  // After Started, the first waiting action raises the restart; going on from WaitingMinPlayers to
  // Waiting does not raise it again.
  if (relaunchState == RelaunchState::Started && waiting) {
    relaunchState = RelaunchState::Restarted;
    restartRaceAction.Invoke();
  } else if (relaunchState != RelaunchState::Started && state == RaceRecord::RaceState::Started) {
    relaunchState = RelaunchState::Started;
  }
}

}  // namespace MultiplierSystem
