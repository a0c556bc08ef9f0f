/*
 * Takes a floor block from its activation through its timed steps. TryActivateFor leads to
 * ActivateBlock, which raises the wired event and queues the id with the manager; the steps begin
 * only when something calls SetActivated(true). TimerEventsRefresh then starts the current step as
 * a routine, and each finished step calls it again for the next. SetActivated(false) stops and
 * rewinds the sequence.
 */
#include "gameplay/modes/tnt_run_block.h"

#include "gameplay/modes/tnt_run_manager.h"
#include "platform/base/random_source.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

VELTO_COMPONENT(TNTRunBlock);

void TNTRunBlock::TimerEvent::Describe(platform::Type<TimerEvent>& type) {
  type.Field("id", &TimerEvent::id)
      .Field("min", &TimerEvent::min)
      .Field("max", &TimerEvent::max)
      .Field("action", &TimerEvent::action);
}

// A negative value means not drawn yet, so calls between two resets agree: with min 1 and max 2, a
// first draw of 1.4 stays 1.4 until Reset puts back -1.
float TNTRunBlock::TimerEvent::GeneratedTimer() {
  if (_generatedTimer < 0) _generatedTimer = platform::Random().Float(min, max);
  return _generatedTimer;
}

void TNTRunBlock::TimerEvent::Reset() {
  _generatedTimer = -1;
  IsFinished = false;
}

void TNTRunBlock::TimerEventsManager::Describe(platform::Type<TimerEventsManager>& type) {
  type.Field("events", &TimerEventsManager::events);
}

void TNTRunBlock::TimerEventsManager::Reset() {
  current = 0;
  for (TimerEvent& event : events) event.Reset();
}

void TNTRunBlock::Describe(platform::Type<TNTRunBlock>& type) {
  type.Base<Calculations::ObjectBorderManager>()
      .Field("id", &TNTRunBlock::id)
      .Field("timerEvents", &TNTRunBlock::timerEvents)
      .Field("onEnable", &TNTRunBlock::onEnable)
      .Field("onActivate", &TNTRunBlock::onActivate)
      .Field("onReset", &TNTRunBlock::onReset)
      .Method("SetActivated", &TNTRunBlock::SetActivated)
      .Method("SetActivateAvailable", &TNTRunBlock::SetActivateAvailable)
      .Method("SetDestroyed", &TNTRunBlock::SetDestroyed);
}

void TNTRunBlock::SetActivated(bool activated) {
  _activated = activated;
  TimerEventsRefresh();
}

void TNTRunBlock::TryActivateFor(const platform::SceneObject& /*activator*/) {
  if (activateAvailable_ && !_activated) ActivateBlock();
}

void TNTRunBlock::ActivateBlock() {
  onActivate.Invoke();
  if (TNTRunManager* manager = TNTRunManager::Instance()) manager->BlockActivated(id);
}

// An activation that arrives while a step waits leaves that wait alone: a block runs one sequence.
void TNTRunBlock::TimerEventsRefresh() {
  if (!_activated) {
    StopRoutines();
    // A routine stopped during its wait never clears this flag itself; left set, it would keep the
    // next activation from starting a step.
    eventRunning_ = false;
    timerEvents.Reset();
    return;
  }
  while (timerEvents.current < static_cast<int>(timerEvents.events.size())) {
    TimerEvent& event = timerEvents.events[timerEvents.current];
    if (!event.IsFinished) {
      if (!eventRunning_) StartRoutine(RunEvent(event));
      return;
    }
    ++timerEvents.current;
  }
}

// Keeps a reference into timerEvents.events across the wait, so that vector must not be resized
// while a step runs.
platform::Routine TNTRunBlock::RunEvent(TimerEvent& event) {
  eventRunning_ = true;
  co_await platform::Seconds(event.GeneratedTimer());
  eventRunning_ = false;
  event.action.Invoke();
  if (!_activated) co_return;  // The step reset the block.
  // Not reached after a reset, which put current back to 0: counting on from there would begin the
  // next run at the second step.
  event.IsFinished = true;
  ++timerEvents.current;
  TimerEventsRefresh();
}

}  // namespace Gameplay
