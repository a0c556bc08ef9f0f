/*
 * Feeds the participant list and draws its rows. GetSectionItems hands out copies of the
 * participants, each wrapped in std::any, and GenerateUI unwraps one and looks up its place in the
 * live race. Both read the race afresh on each call, so a list changes only when it is refreshed.
 */
#include "race/display/race_participants_list.h"

#include <algorithm>

#include "gameplay/maps/maps_manager.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "race/rules/race_game_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceParticipantsList);
VELTO_COMPONENT(ParticipantUI);

void RaceParticipantsList::Describe(platform::Type<RaceParticipantsList>& type) {
  type.Base<SectionFilterManager>();
}

void RaceParticipantsList::RefreshAll() {
  for (RaceParticipantsList* list : platform::FindAll<RaceParticipantsList>()) list->Refresh();
}

std::vector<std::any> RaceParticipantsList::GetSectionItems(const std::string& sectionID) {
  std::vector<std::any> items;
  const RaceGameManager::RaceInfo* info = RaceGameManager::Info();
  if (!info) return items;
  for (const RaceRecord::Participant& participant : info->participants) {
    // The test names the section that a participant is kept out of: a spectator is left out of
    // "Racers" and a racer out of "Spectators", so a section with another name gets both.
    if (sectionID != (participant.spectator ? "Racers" : "Spectators")) items.emplace_back(participant);
  }
  return items;
}

void ParticipantUI::Describe(platform::Type<ParticipantUI>& type) {
  type.Base<SectionBlock>()
      .Field("lastTimeField", &ParticipantUI::lastTimeField)
      .Field("onRankUpdate", &ParticipantUI::onRankUpdate)
      .Field("onRankUpdateCondition", &ParticipantUI::onRankUpdateCondition);
}

// Places show only once a restart has cleared the spectator marks, in the order of the last sort.
void ParticipantUI::GenerateUI(const std::any& info) {
  // The pointer form of any_cast gives null for an item of another type instead of throwing.
  const auto* participant = std::any_cast<RaceRecord::Participant>(&info);
  const RaceGameManager::RaceInfo* race = RaceGameManager::Info();
  if (!participant || !race) return;
  int place = -1;
  if (!participant->spectator && participant->lastTime > 0) {
    // The id is compared together with isBot, so a bot and a player with the same number are not
    // mixed up. The place is the position in the list plus one: index 2 is place 3.
    const auto listed = std::ranges::find_if(race->participants, [&](const RaceRecord::Participant& other) {
      return other.id == participant->id && other.isBot == participant->isBot;
    });
    if (listed != race->participants.end()) place = static_cast<int>(listed - race->participants.begin()) + 1;
  }
  if (headerField) headerField->text = participant->name;
  if (lastTimeField) {
    // No time comes first, then the winner's label, then the formatted time. A spectator with a
    // time has place -1 and so shows the time.
    lastTimeField->text = participant->lastTime <= 0 ? MapsSystem::MapsManager::kNoTime
                          : place == 1               ? "(WINNER)"
                                       : MapsSystem::MapsManager::MapBestTimeFormated(participant->lastTime);
  }
  UpdateIcon(Utility::IconGenerateType::fromAtlas, Utility::IconType::UIElements,
             participant->spectator ? "spectator_icon" : "players_icon");
  // Also raised with -1, so that listeners learn when a row has no place.
  onRankUpdate.Invoke(place);
  for (const Utility::ConditionAction& action : onRankUpdateCondition) action.Invoke(place);
}

}  // namespace MultiplierSystem
