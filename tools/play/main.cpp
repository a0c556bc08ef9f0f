// velto-play FILE: plays the game from a script, as a player would. A test tool.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "platform/input/screen.h"
#include "script.h"
#include "script_error.h"
#include "stage.h"

namespace {

constexpr const char* kVerbs = R"(Verbs, one a line ('#' starts a comment):
  player NAME                  what follows acts as this player, whose game starts on first use
  tap "LABEL" | tap OBJECT     fails when the control is hidden, disabled or covered
  type "TEXT"
  key NAME [SECONDS]           such as Space, W or Escape, held for so long
  touch ID down|move|up X Y    X and Y from 0 to 1, from the bottom left
  look DX DY                   moves the captured mouse by so many pixels
  follow [keys] [POINT [SECONDS]]  steers along the current map's route, to that point or the finish,
                               with the stick, look zone and jump button, or with keys and the mouse
  wait SECONDS
  see "TEXT" [SECONDS]         also: not-see; a text on the screen that holds TEXT
  number OBJECT > VALUE [SECONDS]   the number that an object shows; also >=, <, <= and =
  see-players COUNT [SECONDS]  so many other players' figures in view; notes where they stand
  see-moved [SECONDS]          one of those has since moved a metre
  texts                        prints what can be read on screen
  shot FILE.png
  restart | quit               this player's game, keeping its data folder
  away SECONDS                 this player's game is closed for so long, then started again
  server stop|start
  server setting KEY VALUE     a remote setting; the value null removes it
  server-logs COUNT ["TEXT" [SECONDS]]   the server keeps so many device logs, the newest holding TEXT
  damage FILE                  that file of this player's data folder, such as preferences.json
  copy-account NAME            this player's device gets a copy of NAME's account
  clipboard "TEXT"             the clipboard holds TEXT
  allow-error "TEXT"           error lines that hold TEXT are expected from now on)";

std::string ReadAll(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  play::StageOptions options{.routes = VELTO_ROUTES, .pictures = std::filesystem::current_path()};
  CLI::App program("Plays the game from a script, with the game's own assets.\n\n" + std::string(kVerbs),
                   "velto-play");
  program.add_option("FILE", file, "The script")->required();
  program.add_option("--seed", options.world.seed, "The same seed plays the same way")->capture_default_str();
  program.add_flag("--live", options.world.live, "Real time, sockets and a velto-server");
  program
      .add_option_function<std::string>(
          "--size",
          [&](const std::string& text) {
            const std::optional<platform::Vec2i> size = platform::Screen::ParseSize(text);
            if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
            options.size = *size;
          },
          "Of every player's screen")
      ->type_name("WxH");
  program.add_option("--routes", options.routes, "Where the maps' routes are kept")->capture_default_str();
  program.add_option("--pictures", options.pictures, "Where pictures go")->capture_default_str();
  CLI11_PARSE(program, argc, argv);

  std::vector<play::Command> commands;
  try {
    commands = play::ParseScript(ReadAll(file));
  } catch (const play::ScriptError& error) {
    fmt::print(stderr, "{}:{}: {}\n", file, error.Line(), error.what());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velto-play: {}\n", error.what());
    return 1;
  }

  play::Stage stage(options);
  for (const play::Command& command : commands) {
    try {
      stage.Perform(command);
    } catch (const std::exception& error) {
      const auto* scripted = dynamic_cast<const play::ScriptError*>(&error);
      fmt::print(stderr, "{}:{}: {}\nOn the screen then:\n{}\n", file,
                 scripted ? scripted->Line() : command.line, error.what(), stage.ScreenTexts());
      return 1;
    }
  }
  fmt::print("{}: {} lines played\n", file, commands.size());
  return 0;
}
