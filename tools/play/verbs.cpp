#include "verbs.h"

#include <fmt/core.h>

#include "stage.h"

namespace play {

const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> kVerbs{
      {"player", "NAME", "what follows acts as this player, whose game starts on first use", 1, 1,
       &Stage::Player},
      {"tap", "\"LABEL\" | OBJECT", "fails when the control is hidden, disabled or covered", 1, 1,
       &Stage::Tap},
      {"type", "\"TEXT\"", "", 1, 1, &Stage::TypeText},
      {"swipe", "\"LABEL\" | OBJECT DX DY",
       "a finger goes down on the control, moves by DX DY (shares of the screen, y up), rests and lifts", 3,
       3, &Stage::Swipe},
      {"key", "NAME [SECONDS]", "such as Space, W or Escape, held for so long", 1, 2, &Stage::PressKey},
      {"touch", "ID down|move|up X Y", "X and Y from 0 to 1, from the bottom left", 4, 4, &Stage::Touch},
      {"wheel", "X Y NOTCHES", "turns the mouse wheel over that point; positive notches go away", 3, 3,
       &Stage::Wheel},
      {"look", "DX DY", "moves the captured mouse by so many pixels", 2, 2, &Stage::Look},
      {"follow", "[keys] [POINT [SECONDS]]",
       "steers along the current map's route, to that point or the finish, with the stick, look zone and "
       "jump "
       "button, or with keys and the mouse",
       0, 3, &Stage::Follow},
      {"wait", "SECONDS", "", 1, 1, &Stage::Wait},
      {"see", "\"TEXT\" [SECONDS]", "a text on the screen holds TEXT, within so long", 1, 2, &Stage::See},
      {"not-see", "\"TEXT\" [SECONDS]", "no text on the screen holds TEXT, within so long", 1, 2,
       &Stage::NotSee},
      {"see-everywhere", "\"TEXT\" [SECONDS]",
       "every running game shows TEXT at some moment within so long, each on its own screen", 1, 2,
       &Stage::SeeEverywhere},
      {"number", "OBJECT >|>=|<|<=|= VALUE [SECONDS]", "the number that an object shows", 3, 4,
       &Stage::ShowsNumber},
      {"no-number", "OBJECT [SECONDS]", "no object of that name shows a number, within so long", 1, 2,
       &Stage::ShowsNoNumber},
      {"shows", "OBJECT \"TEXT\" [SECONDS]", "the object of that name shows that text whole, within so long",
       2, 3, &Stage::ShowsText},
      {"apart", "OBJECT OBJECT", "both objects are on the screen and neither covers any of the other", 2, 2,
       &Stage::Apart},
      {"see-players", "COUNT [SECONDS]", "so many other players' figures in view; notes where they stand", 1,
       2, &Stage::SeePlayers},
      {"see-moved", "[SECONDS]", "one of those has since moved a metre", 0, 1, &Stage::SeeMoved},
      {"see-wearing", "ITEM [SECONDS]", "one of the other players' figures in view wears that item", 1, 2,
       &Stage::SeeWearing},
      {"see-figure", "PICTURE ITEM [SECONDS]",
       "the figure that the picture of that name on the screen shows, such as the wardrobe's, wears that "
       "item",
       2, 3, &Stage::SeeFigureWearing},
      {"see-sign", "\"TEXT\" [SECONDS]", "a label over one of the other players' figures in view holds TEXT",
       1, 2, &Stage::SeeSign},
      {"see-scenery", "\"NAME\" [SECONDS]", "a drawn object of that name stands on screen", 1, 2,
       &Stage::SeeScenery},
      {"not-see-scenery", "\"NAME\" [SECONDS]", "no drawn object of that name stands on screen", 1, 2,
       &Stage::NotSeeScenery},
      {"scenery-moves", "\"PARENT/NAME\" yes|no SECONDS",
       "whether the drawn objects of that name under such a parent, in view, move on screen meanwhile", 3, 3,
       &Stage::SceneryMoves},
      {"floor", "whole | same NAME [SECONDS]",
       "nothing of the arena's floors falls, or the same blocks as for NAME", 1, 3, &Stage::Floor},
      {"texts", "", "prints what can be read on screen", 0, 0, &Stage::PrintTexts},
      {"shot", "FILE.png", "a picture of this player's screen", 1, 1, &Stage::Shot},
      {"restart", "", "starts this player's game again, also one that was quit, keeping its data folder", 0,
       0, &Stage::Restart},
      {"quit", "", "ends this player's game, keeping its data folder", 0, 0, &Stage::Quit},
      {"away", "SECONDS", "this player's game is closed for so long, then started again", 1, 1, &Stage::Away},
      {"background", "SECONDS",
       "this player's game goes to the background for so long, without frames, and comes back", 1, 1,
       &Stage::Background},
      {"server",
       "stop|start | setting KEY VALUE | price PRODUCT COST | catalogue NAME FILE | slow SECONDS [PATH] | "
       "rooms "
       "DELAY LOSS",
       "the server; a remote setting's value null removes it; prices add up and hold from the next start; "
       "FILE is "
       "beside the script; slow answers the paths that hold PATH after so long; rooms delays each way and "
       "loses a share of the rooms' packets",
       1, 3, &Stage::Server},
      {"board-times", "COUNT BOARD SECONDS STEP",
       "so many other players, each on a device of its own, post times on that board: SECONDS, then STEP "
       "more for each",
       4, 4, &Stage::BoardTimes},
      {"server-logs", "COUNT [\"TEXT\" [SECONDS]]",
       "the server keeps so many device logs, the newest holding TEXT", 1, 3, &Stage::ServerLogs},
      {"damage", "FILE", "that file of this player's data folder, such as preferences.json", 1, 1,
       &Stage::Damage},
      {"copy-account", "NAME", "this player's device gets a copy of NAME's account", 1, 1,
       &Stage::CopyAccount},
      {"clipboard", "\"TEXT\"", "the clipboard holds TEXT", 1, 1, &Stage::HoldsClipboard},
      {"opened", "\"TEXT\"", "the game handed the desktop an address that holds TEXT", 1, 1,
       &Stage::OpenedAddress},
      {"tamper-chat", "forge \"TEXT\" | erase | flood COUNT",
       "this player's game writes the room's chat as a cheat's would: the others' lines and one in another's "
       "name read TEXT, no lines, or COUNT long lines at once",
       1, 2, &Stage::TamperChat},
      {"allow-error", "\"TEXT\"", "error lines that hold TEXT are expected from now on", 1, 1,
       &Stage::AllowError},
  };
  return kVerbs;
}

std::string VerbHelp() {
  std::string help = "Verbs, one a line ('#' starts a comment):\n";
  for (const Verb& verb : Verbs()) {
    const std::string words = fmt::format("{} {}", verb.name, verb.usage);
    help +=
        verb.about.empty() ? fmt::format("  {}\n", words) : fmt::format("  {:<40} {}\n", words, verb.about);
  }
  return help;
}

}  // namespace play
