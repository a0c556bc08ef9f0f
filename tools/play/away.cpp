/*
 * Both verbs interrupt the current player's game for the seconds given as first word: Away quits
 * and relaunches it, while Background pauses and resumes the same running game.
 */
#include "script_error.h"
#include "stage.h"

namespace play {

void Stage::Away(const Command& command) {
  support::TestPlayer& player = Current(command);
  follower_.reset();
  player.Quit();
  world_.Wait(Number(command, 0));
  world_.Restart(player);
  world_.Step();
}

void Stage::Background(const Command& command) {
  support::TestPlayer& player = Current(command);
  player.Game().SetPaused(true);
  player.frozen = true;
  world_.Wait(Number(command, 0));
  player.frozen = false;
  player.Game().SetPaused(false);
  world_.Step();
}

}  // namespace play
