/*
 * Turns the race's current state into on-screen texts, once per frame. OnUpdate collects values in
 * tempData, where the dirty flag tells those that hold now from leftovers, then hands them to the
 * displays, which switch their groups and write their texts. StartedTimeLeft stretches the start
 * signal for clients that learn of the start late. Without a race nothing is touched, so groups
 * and texts stay as they were. UpdateWinner stands apart from this loop and fires its event
 * directly.
 */
#include "race/display/race_display_manager.h"

#include <algorithm>

#include "core/events/data_bus/data_manager.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "race/rules/race_game_manager.h"

namespace MultiplierSystem {

using RaceRecord::RaceState;

VELTO_COMPONENT(RaceDisplayManager);

void RaceDisplayManager::FormatingData::Describe(platform::Type<FormatingData>& type) {
  type.Field("dataType", &FormatingData::dataType)
      .Field("clearBeforeEdit", &FormatingData::clearBeforeEdit)
      .Field("separator", &FormatingData::separator)
      .Field("format", &FormatingData::format)
      .Field("field", &FormatingData::field);
}

void RaceDisplayManager::RaceStateDisplay::Describe(platform::Type<RaceStateDisplay>& type) {
  type.Field("state", &RaceStateDisplay::state)
      .Field("onActivate", &RaceStateDisplay::onActivate)
      .Field("dataTypes", &RaceStateDisplay::dataTypes);
}

void RaceDisplayManager::Describe(platform::Type<RaceDisplayManager>& type) {
  type.Field("displays", &RaceDisplayManager::displays)
      .Field("winnerDisplayAction", &RaceDisplayManager::winnerDisplayAction);
}

void RaceDisplayManager::UpdateWinner(const RaceRecord::Participant& participant) {
  if (RaceDisplayManager* self = platform::Singleton<RaceDisplayManager>())
    self->winnerDisplayAction.Invoke({participant.name});
}

void RaceDisplayManager::Fresh(FormatingDataType type, platform::Args values) {
  tempData[type] = {std::move(values), true};
}

void RaceDisplayManager::OnUpdate() {
  const RaceGameManager::RaceInfo* info = RaceGameManager::Info();
  if (!info) return;
  // A value that is not refreshed below must not be written again. None is left out on purpose of
  // this reset: it stays dirty from its initial value, so a rule of that type writes its format
  // whenever its phase is on.
  for (const FormatingDataType type :
       {FormatingDataType::TimeToStart, FormatingDataType::Winner, FormatingDataType::ActivePlayers})
    tempData[type].dirty = false;
  const double now = RaceGameManager::Now();
  DataManagingSystem::DataManager::UpdateData("RacingTime", static_cast<float>(info->RacingTime(now)), 0.1f);

  Fresh(FormatingDataType::ActivePlayers,
        {info->ActiveRacersCount(), static_cast<int>(info->participants.size())});
  // Called in each phase, not just after the start, because a call in another phase is what resets
  // the counter for the next race.
  const double timeLeft =
      StartedTimeLeft(info->state, info->TimeLeftToStart(now, RaceGameManager::RaceWaitingTime()));
  if (info->state != RaceState::WaitingMinPlayers && timeLeft > 0)
    Fresh(FormatingDataType::TimeToStart, {timeLeft});
  if (!info->participants.empty()) {
    const RaceRecord::Participant& first = info->participants.front();
    // The front of the list is taken as the leader, so this relies on the order of the
    // participants. While waiting, a time above zero means that a finished race is still there to
    // show.
    const bool shown =
        info->state == RaceState::FirstFinished || (info->state == RaceState::Waiting && first.lastTime > 0);
    if (shown && !first.IsLocal()) Fresh(FormatingDataType::Winner, {first.name});
  }
  // Groups of the phases left behind go first, so that a group shared with the new phase stays on even when
  // the phases between them passed within one frame.
  for (RaceStateDisplay& display : displays)
    if (display.state != info->state) display.Update(info->state, tempData);
  for (RaceStateDisplay& display : displays)
    if (display.state == info->state) display.Update(info->state, tempData);
}

// The start reaches each client a little late, and on a poor network more than the second that the start
// signal lasts: each client shows it for a full second of its own from the moment it learns of the start.
double RaceDisplayManager::StartedTimeLeft(RaceState state, double timeLeft) {
  if (state != RaceState::Started) {
    startSeen_.reset();
    return timeLeft;
  }
  // If 0.7 s are left, 0.3 s count as already shown; if the time has run out, counting starts at
  // zero. A client that learns of the start 0.4 s too late thus gets 0.98 after a first frame of
  // 0.02 s, instead of -0.4.
  if (!startSeen_) startSeen_ = timeLeft > 0 ? 1.0 - timeLeft : 0.0;
  *startSeen_ += platform::Time::Delta();
  return std::max(timeLeft, 1.0 - *startSeen_);
}

void RaceDisplayManager::RaceStateDisplay::Update(RaceState current,
                                                  const std::map<FormatingDataType, UpdateDataInfo>& data) {
  // The event fires only when the group changes from on to off, not in each frame of the other
  // phases.
  if (state != current) {
    if (activated) onActivate.Invoke(false);
    activated = false;
    return;
  }
  if (!activated) onActivate.Invoke(true);
  activated = true;
  // Rules run in their listed order and may share a field: the first clears it, later ones append.
  // With values 3 and 5, "{0}/{1}" followed by a winner rule with the separator " - " gives "3/5 -
  // Ann". If no rule clears the field, its text grows every frame.
  for (const FormatingData& rule : dataTypes) {
    const auto values = data.find(rule.dataType);
    if (values == data.end() || !rule.field) continue;
    std::string text = rule.clearBeforeEdit ? std::string() : rule.field->text.Get();
    // A stale value adds nothing, so a clearing rule leaves its field blank, which is how the
    // countdown vanishes once no time is left.
    if (values->second.dirty) {
      if (!rule.separator.empty() && !text.empty()) text += rule.separator;
      text += platform::Format(rule.format, values->second.info);
    }
    rule.field->text = std::move(text);
  }
}

}  // namespace MultiplierSystem
