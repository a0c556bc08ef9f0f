#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engagement/tutorial/tutorial_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace TutorialSystem {

class TutorialBlock;

/// Leads a new player through the steps of the tutorial: of the steps that are available and not done, the
/// one with the lowest priority is current, and only the blocks of its group show. Done steps are kept in
/// the preference "SkippedTutorialSteps" and never come back.
class TutorialManager : public platform::Component {
 public:
  static constexpr char kSkippedKey[] = "SkippedTutorialSteps";

  /// The blocks whose elements share one group key.
  struct TutorialGroup {
    void UpdateDestroyedBlocks();
    void AddBlock(TutorialBlock& block);
    void Vizualizate(bool value);

    std::string key;
    std::vector<platform::Ref<TutorialBlock>> blocks;
  };

  static void Describe(platform::Type<TutorialManager>& type);
  /// The manager of the loaded scenes, or none.
  static TutorialManager* Instance();

  /// None when the tutorial is off, or the player is not new and there is no test mode.
  static std::optional<TutorialStep> RequiredStep();
  static bool StepAvailable(const TutorialStep& step);
  static const std::vector<std::string>& SkippedSteps();
  static bool Finished();
  static const std::optional<std::string>& LastResponse();
  static void SetLastResponse(std::string response);
  static int MicroStep();

  static void RegisterBlock(TutorialBlock& block);
  static void UpdateBlocksUI();
  static void SkipStep(const TutorialStep& step);
  static void IncreaseMicroStep();
  /// Only one step further, and only from a block of the current step.
  static void SetMicroStep(const TutorialBlock& block, int value);

  void OnStart() override;

  std::shared_ptr<const TutorialSettings> tutorialSettings;
  bool isActive = true;
  bool isTestMode = false;
  std::vector<TutorialGroup> tutorialGroups;

 private:
  /// To the next micro-step, or to the end of the step.
  static void Advance(const TutorialStep& step);
};

}  // namespace TutorialSystem
