#pragma once

#include <string>

#include "core/ui/windows/show_hide_window.h"
#include "platform/scene/component.h"

namespace UI::VotePopUp {

/// Counts the runs of the game and asks for a rating on every third one, until the player has rated.
class vt_Main {
 public:
  static constexpr char kVoteKey[] = "Vote";
  static constexpr char kLaunchesKey[] = "VoteLaunches";
  static constexpr int LaunchNeed = 3;

  /// At most once a run.
  static void Launch();
  static bool CheckVote();
};

/// The rating window: stars, of which five open the store page, and a close button.
class vt_Mono : public Utility::UIElements::ShowHideWindow {
 public:
  static void Describe(platform::Type<vt_Mono>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Hide() override;
  void GoodVote();
  void BadVote(int stars);
  void SavePrefs(int stars);

  std::string GPLink;
  platform::Event<int> onVote;  ///< With the stars given, for the window's look.
};

/// Counts the run as soon as its scene starts.
class vt_GlobalController : public platform::Component {
 public:
  static void Describe(platform::Type<vt_GlobalController>& type);
  void OnStart() override { vt_Main::Launch(); }
};

}  // namespace UI::VotePopUp
