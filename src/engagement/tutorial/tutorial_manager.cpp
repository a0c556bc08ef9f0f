/*
 * Decides which lesson is current and which blocks show. The current step is not stored but worked
 * out at each call from the settings, the completed keys, the last response and the player's rank.
 * Blocks register under group keys, and `UpdateBlocksUI` shows the groups that match the step.
 * Player actions go through `Advance`, which counts micro-steps and hands a finished step to
 * `SkipStep`, where it is saved. The counter, the response and the completed keys lie outside the
 * component, so they do not depend on one manager's life.
 */
#include "engagement/tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/net/social/social_api_main.h"
#include "economy/ranks/rank_system_main.h"
#include "engagement/tutorial/tutorial_block.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace TutorialSystem {
namespace {

/// What lives for the run, whichever scene holds the manager.
struct TutorialState {
  // Empty means not read yet, as opposed to a list without completed keys.
  std::optional<std::vector<std::string>> skippedSteps;
  int microStep = 0;
  std::optional<std::string> lastResponse;
};

TutorialState& State() { return platform::Slot<TutorialState>(); }

/// The completed keys, read from the preference on first use.
std::vector<std::string>& Skipped() {
  std::optional<std::vector<std::string>>& skipped = State().skippedSteps;
  if (!skipped) {
    // Filled even when the preference is missing, so that it is looked up only once.
    skipped.emplace();
    if (platform::Preferences::Has(TutorialManager::kSkippedKey))
      *skipped = platform::Split(platform::Preferences::GetString(TutorialManager::kSkippedKey), '/');
  }
  return *skipped;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool Completed(const TutorialStep& step) {
  // A completed key also completes each step whose key contains it: "Shop" covers "ShopBuy". Empty
  // pieces are passed over, since an empty string is found in every key and would complete all
  // steps.
  return std::ranges::any_of(TutorialManager::SkippedSteps(), [&](const std::string& done) {
    return !done.empty() && Contains(step.key, done);
  });
}

}  // namespace

VELTO_COMPONENT(TutorialManager);

void TutorialManager::Describe(platform::Type<TutorialManager>& type) {
  type.Field("tutorialSettings", &TutorialManager::tutorialSettings)
      .Field("isActive", &TutorialManager::isActive)
      .Field("isTestMode", &TutorialManager::isTestMode);
}

TutorialManager* TutorialManager::Instance() { return platform::Singleton<TutorialManager>(); }

void TutorialManager::OnStart() { Object().KeepAcrossScenes(); }

std::optional<TutorialStep> TutorialManager::RequiredStep() {
  const TutorialManager* manager = Instance();
  if (!manager || !manager->isActive || !manager->tutorialSettings) return std::nullopt;
  // Test mode skips only the new-player check; the manager must still be active and have settings.
  if (!manager->isTestMode && !SocialSystem::SocialApiMain::IsNewUser()) return std::nullopt;
  const TutorialStep* candidate = nullptr;
  for (const TutorialStep& step : manager->tutorialSettings->tutorialSteps) {
    if (Completed(step) || !StepAvailable(step)) continue;
    // The strict comparison keeps the earlier of two equals: with priorities 2, 1, 1 the second
    // step wins.
    if (!candidate || step.priority < candidate->priority) candidate = &step;
  }
  return candidate ? std::optional(*candidate) : std::nullopt;
}

bool TutorialManager::StepAvailable(const TutorialStep& step) {
  switch (step.activationTrigger) {
    case StepActivationTrigger::OnResponse:
      // The step's key is looked for inside the response, so "ShopOpened" makes "Shop" available.
      // A later response replaces this one and can make the step unavailable again.
      return State().lastResponse && Contains(*State().lastResponse, step.key);
    case StepActivationTrigger::UserLevelAchived: {
      // A value that is not a number leaves the step unavailable at any rank.
      const std::optional<int> rank = platform::ParseInt(step.value);
      return rank && RankAndExperience::RankSystemMain::CurrentRank() >= *rank;
    }
  }
  return false;
}

const std::vector<std::string>& TutorialManager::SkippedSteps() { return Skipped(); }

bool TutorialManager::Finished() {
  const TutorialManager* manager = Instance();
  const std::size_t steps =
      manager && manager->tutorialSettings ? manager->tutorialSettings->tutorialSteps.size() : 0;
  return SkippedSteps().size() == steps;
}

const std::optional<std::string>& TutorialManager::LastResponse() { return State().lastResponse; }
void TutorialManager::SetLastResponse(std::string response) { State().lastResponse = std::move(response); }
int TutorialManager::MicroStep() { return State().microStep; }

void TutorialManager::RegisterBlock(TutorialBlock& block) {
  TutorialManager* manager = Instance();
  if (!manager) return;
  for (const std::string& key : block.keys) {
    auto group = manager->tutorialGroups.begin();
    for (; group != manager->tutorialGroups.end(); ++group) {
      group->UpdateDestroyedBlocks();
      if (group->key == key) break;
    }
    if (group == manager->tutorialGroups.end()) {
      manager->tutorialGroups.push_back({key, {platform::Ref<TutorialBlock>(&block)}});
    } else {
      group->AddBlock(block);
      UpdateBlocksUI();
    }
  }
  UpdateBlocksUI();
}

void TutorialManager::UpdateBlocksUI() {
  TutorialManager* manager = Instance();
  if (!manager) return;
  const std::optional<TutorialStep> step = RequiredStep();
  // Lets a group follow a whole step or one part of it: at micro-step 1 of "Shop" the tag is
  // "Shop_1", so groups "Shop" and "Shop_1" show and "Shop_0" does not. The count starts at 0.
  const std::string tag = step ? step->key + "_" + std::to_string(State().microStep) : "";
  for (TutorialGroup& group : manager->tutorialGroups) {
    group.UpdateDestroyedBlocks();
    // Without a current step the test stops at `step`, and every group is hidden.
    group.Vizualizate(step && (Contains(step->key, group.key) || Contains(tag, group.key)));
  }
}

void TutorialManager::SkipStep(const TutorialStep& step) {
  // All steps share this counter, so it must return to 0 for the next one to begin at its start.
  State().microStep = 0;
  std::vector<std::string>& skipped = Skipped();
  // A key already listed is neither added nor written again, but the blocks are still refreshed.
  if (std::ranges::find(skipped, step.key) == skipped.end()) {
    skipped.push_back(step.key);
    platform::Preferences::Set(kSkippedKey, platform::Join(skipped, "/"));
    platform::Preferences::Flush();
  }
  UpdateBlocksUI();
}

void TutorialManager::IncreaseMicroStep() {
  if (const std::optional<TutorialStep> step = RequiredStep()) Advance(*step);
}

void TutorialManager::SetMicroStep(const TutorialBlock& block, int value) {
  const std::optional<TutorialStep> step = RequiredStep();
  // Accepts only the next number: at micro-step 1 that is 2, and a repeated call with 2 is then
  // ignored, so a button pressed twice does not advance twice.
  if (!step || value != State().microStep + 1) return;
  // Here the step's key is sought in the block's keys, the reverse of the group test, so a block
  // keyed "Shop_1" belongs to step "Shop".
  if (std::ranges::none_of(block.keys, [&](const std::string& key) { return Contains(key, step->key); }))
    return;
  Advance(*step);
}

void TutorialManager::Advance(const TutorialStep& step) {
  // With a count of 3, the first two calls leave 1 and 2 and refresh the blocks; the third reaches
  // 3 and completes the step.
  if (++State().microStep < step.microStepsCount) return UpdateBlocksUI();
  SkipStep(step);
}

void TutorialManager::TutorialGroup::UpdateDestroyedBlocks() {
  std::erase_if(blocks, [](const platform::Ref<TutorialBlock>& block) { return !block; });
}

void TutorialManager::TutorialGroup::AddBlock(TutorialBlock& block) {
  if (std::ranges::none_of(blocks, [&](const auto& held) { return held.Get() == &block; }))
    blocks.emplace_back(&block);
}

void TutorialManager::TutorialGroup::Vizualizate(bool value) {
  // Goes through a copy, because the handlers this sets off may change the group's list; a block
  // destroyed meanwhile is passed over.
  for (const platform::Ref<TutorialBlock>& block : std::vector(blocks)) {
    if (block) block->Vizualizate(value);
  }
}

}  // namespace TutorialSystem
