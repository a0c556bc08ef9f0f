/*
 * Shows one note at a time on a panel and hides it when its time runs out. ShowTime and ShowJoined
 * both end in ShowText, which fills the field and starts the countdown that OnUpdate runs down.
 * ShowWin shows nothing itself; it only marks the next time as a winning one.
 */
#include "race/display/race_notice.h"

#include <algorithm>

#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text.h"
#include "race/rules/race_game_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceNotice);

void RaceNotice::Describe(platform::Type<RaceNotice>& type) {
  type.Field("panel", &RaceNotice::panel)
      .Field("field", &RaceNotice::field)
      .Field("wonFormat", &RaceNotice::wonFormat)
      .Field("timeFormat", &RaceNotice::timeFormat)
      .Field("joinedRunningText", &RaceNotice::joinedRunningText)
      .Field("showSeconds", &RaceNotice::showSeconds)
      .Method("ShowWin", &RaceNotice::ShowWin)
      .Method("ShowTime", &RaceNotice::ShowTime)
      .Method("ShowText", &RaceNotice::ShowText)
      .Method("ShowJoined", &RaceNotice::ShowJoined)
      .Method("Hide", &RaceNotice::Hide);
}

void RaceNotice::ShowWin(bool won) { won_ = won; }

void RaceNotice::ShowTime(float seconds) {
  const std::string time = MapsSystem::MapsManager::MapBestTimeFormated(seconds);
  // Reading the mark also clears it, so one win colours one note: a later ShowTime without a new
  // ShowWin uses timeFormat.
  ShowText(platform::Format(std::exchange(won_, false) ? wonFormat : timeFormat, {time}));
}

void RaceNotice::ShowText(const std::string& text) {
  // An empty text leaves a note that is already showing, and its remaining time, untouched.
  if (text.empty()) return;
  if (field) field->text = text;
  if (panel) panel->SetActive(true);
  left_ = showSeconds;
}

// Coming in during the last seconds before a start still makes a racer of this one: only one who was listed
// to watch is told so.
void RaceNotice::ShowJoined(bool raceWaits) {
  const RaceGameManager::RaceInfo* info = RaceGameManager::Info();
  // Without a race record the player does not count as racing.
  const bool racing =
      info && std::ranges::any_of(info->participants, [](const RaceRecord::Participant& participant) {
        return participant.IsLocal() && !participant.spectator;
      });
  if (!raceWaits && !racing) ShowText(joinedRunningText);
}

void RaceNotice::Hide() {
  left_ = 0;
  if (panel) panel->SetActive(false);
}

void RaceNotice::OnUpdate() {
  // Zero means that no countdown runs, so with showSeconds at zero a note stays until Hide is
  // called.
  if (left_ <= 0) return;
  left_ -= platform::Time::Delta();
  if (left_ <= 0) Hide();
}

}  // namespace MultiplierSystem
