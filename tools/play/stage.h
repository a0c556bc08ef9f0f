#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "route_follower.h"
#include "script.h"
#include "support/world/game_world.h"

namespace play {

struct StageOptions {
  support::WorldOptions world;
  platform::Vec2i size{1280, 720};
  std::filesystem::path routes;    ///< Where the route of each map is kept, as MAP.json.
  std::filesystem::path pictures;  ///< Where `shot` writes, unless it is given an absolute path.
  std::filesystem::path files;  ///< Where the files that a script names are, unless their paths are absolute.
};

/// Plays a script in a world of games: each command acts as the current player would, through input
/// events and what is on the screen. A command that cannot be carried out throws `ScriptError`.
class Stage {
 public:
  explicit Stage(StageOptions options);
  ~Stage();

  void Perform(const Command& command);
  /// Fails on error lines that no `allow-error` excuses, in any player's log.
  void CheckLogs(int line);
  std::string ScreenTexts();  ///< Of the current player, one per line.

  // The verbs, each with the words of its command, which `Perform` has counted.
  void Player(const Command& command);
  void Tap(const Command& command);
  void TypeText(const Command& command);
  void Swipe(const Command& command);
  void PressKey(const Command& command);
  void Touch(const Command& command);
  void Look(const Command& command);
  void Wheel(const Command& command);
  void Follow(const Command& command);
  void Wait(const Command& command);
  void See(const Command& command);
  void NotSee(const Command& command);
  void ShowsNumber(const Command& command);
  void ShowsNoNumber(const Command& command);
  void ShowsText(const Command& command);
  void Apart(const Command& command);
  void PrintTexts(const Command& command);
  void Shot(const Command& command);
  void Restart(const Command& command);
  void Quit(const Command& command);
  void Server(const Command& command);
  void Damage(const Command& command);
  void CopyAccount(const Command& command);
  void AllowError(const Command& command);
  void TamperChat(const Command& command);
  void SeeEverywhere(const Command& command);
  void Away(const Command& command);            // In away.cpp.
  void Background(const Command& command);      // In away.cpp.
  void ServerLogs(const Command& command);      // In server_logs.cpp.
  void HoldsClipboard(const Command& command);  // In clipboard.cpp.
  void OpenedAddress(const Command& command);   // In opened.cpp.
  void SeePlayers(const Command& command);      // In players_in_view.cpp.
  void SeeMoved(const Command& command);
  void SeeWearing(const Command& command);
  void SeeSign(const Command& command);
  void SeeFigureWearing(const Command& command);  // In previews_in_view.cpp.
  void SeeScenery(const Command& command);
  void NotSeeScenery(const Command& command);  // In scenery_in_view.cpp.
  void SceneryMoves(const Command& command);   // In scenery_in_view.cpp.
  void BoardTimes(const Command& command);     // In board_times.cpp.
  void Floor(const Command& command);          // In floors.cpp.

 private:
  support::TestPlayer& Current(const Command& command);
  void Expect(const Command& command, bool wanted);
  static double Number(const Command& command, std::size_t index);

  /// Steps the world for so long, checking the logs in between.
  void StepFor(double seconds, int line);
  /// Steps until the condition holds; false when the time ran out.
  bool WaitUntil(const std::function<bool()>& condition, double seconds, int line);

  StageOptions options_;
  support::GameWorld world_;
  support::TestPlayer* current_ = nullptr;
  std::vector<std::string> allowedErrors_;
  std::map<std::string, std::vector<std::string>> scenes_;  ///< That each player's game has loaded, by name.
  std::map<std::string, int> loads_;  ///< Scenes that each player's game has loaded so far.
  std::optional<RouteFollower> follower_;
  int followerLoads_ = 0;  ///< A route is followed from its start on every map that is loaded.
  class Camera;
  std::unique_ptr<Camera> camera_;
};

}  // namespace play
