/*
 * Connects scene elements to the tutorial. A block announces its response and joins its groups
 * when it starts; from then on the manager switches its look, and the block's methods pass the
 * player's actions back to the manager. The trigger only raises its event, at once or after it has
 * made sure that the player is not in a race.
 */
#include "engagement/tutorial/tutorial_block.h"

#include "engagement/tutorial/tutorial_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/scene/types/type.h"
#include "race/rules/race_game_manager.h"
#include "session/multiplier_main_manager.h"

namespace TutorialSystem {

VELTO_COMPONENT(TutorialBlock);
VELTO_COMPONENT(TutorialStepTrigger);

void TutorialBlock::Describe(platform::Type<TutorialBlock>& type) {
  type.Field("responseKey", &TutorialBlock::responseKey)
      .Field("keys", &TutorialBlock::keys)
      .Field("vizualization", &TutorialBlock::vizualization)
      .Method("MicroStepIncrease", &TutorialBlock::MicroStepIncrease)
      .Method("SkipCurrentStep", &TutorialBlock::SkipCurrentStep)
      .Method("SetMicroStep", &TutorialBlock::SetMicroStep)
      .Method("InvokeButton", &TutorialBlock::InvokeButton);
}

void TutorialBlock::OnStart() {
  // Hidden before registering, because `RegisterBlock` refreshes the groups and may show this
  // block at once; the other way round, a block of the current step would end up hidden.
  Vizualizate(false);
  // Set before registering too, so that the refresh already counts the response when it picks the
  // current step. A block without keys causes no refresh here.
  if (!responseKey.empty()) TutorialManager::SetLastResponse(responseKey);
  if (!keys.empty()) TutorialManager::RegisterBlock(*this);
}

// For a block whose keys are given by code. If `OnStart` comes afterwards it registers the block
// again, and the group ignores a block that it already holds.
void TutorialBlock::Initialize(const std::vector<std::string>& groupKeys) {
  keys = groupKeys;
  TutorialManager::RegisterBlock(*this);
}

void TutorialBlock::MicroStepIncrease() { TutorialManager::IncreaseMicroStep(); }

void TutorialBlock::SkipCurrentStep() {
  if (const std::optional<TutorialStep> step = TutorialManager::RequiredStep())
    TutorialManager::SkipStep(*step);
}

void TutorialBlock::SetMicroStep(int value) { TutorialManager::SetMicroStep(*this, value); }

void TutorialBlock::InvokeButton(platform::Ref<platform::Button> button) {
  if (button) button->onClick.Invoke();
}

void TutorialStepTrigger::Describe(platform::Type<TutorialStepTrigger>& type) {
  type.Field("onStarted", &TutorialStepTrigger::onStarted)
      .Field("outsideRaces", &TutorialStepTrigger::outsideRaces);
}

void TutorialStepTrigger::OnStart() {
  if (outsideRaces) {
    StartRoutine(RaiseOnceOnTheMap());
  } else {
    onStarted.Invoke();
  }
}

// A race's rules wake with the map, so that only a player on the map can tell a race from a course.
platform::Routine TutorialStepTrigger::RaiseOnceOnTheMap() {
  while (!Gameplay::GameplayManager::LocalPlayer()) co_await platform::NextFrame();
  // May be null, in which case the room's mode alone decides. The check is made once: if a race is
  // on, the event is not raised later either.
  const MultiplierSystem::RaceGameManager* race = MultiplierSystem::RaceGameManager::Instance();
  const bool racing =
      MultiplierSystem::MultiplierMainManager::CurrentMode() == MultiplierSystem::RoomType::race ||
      (race && race->Running());
  if (!racing) onStarted.Invoke();
}

}  // namespace TutorialSystem
