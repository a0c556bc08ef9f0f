#include "stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "mishaps.h"
#include "platform/base/names.h"
#include "platform/base/text.h"
#include "platform/device/plan_picture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/image_formats.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screen_reader.h"
#include "script_error.h"
#include "tampering.h"
#include "verbs.h"

namespace play {
namespace {

using platform::Input;
using platform::TouchPhase;
using platform::Vec2;

double WordNumber(const Command& command, std::size_t index) {
  const std::string& word = command.words.at(index);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    throw ScriptError(command.line, "\"" + word + "\" is not a number");
  return value;
}

double NumberOr(const Command& command, std::size_t index, double otherwise) {
  return index < command.words.size() ? WordNumber(command, index) : otherwise;
}

/// The first number in a text, such as 12.5 in "Speed 12.5".
std::optional<double> FirstNumber(std::string_view text) {
  const std::size_t start = text.find_first_of("-0123456789");
  if (start == text.npos) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

bool Compare(double value, std::string_view relation, double bound) {
  if (relation == ">") return value > bound;
  if (relation == ">=") return value >= bound;
  if (relation == "<") return value < bound;
  if (relation == "<=") return value <= bound;
  return value == bound;
}

}  // namespace

/// Draws what the current player sees, with a GL context of its own that is made on first use.
class Stage::Camera {
 public:
  std::string Png() { return platform::EncodePng(renderer_.Picture(platform::PlanPicture())); }

 private:
  platform::OffscreenRenderer renderer_;
};

Stage::Stage(StageOptions options) : options_(std::move(options)), world_(options_.world) {
  world_.onLaunch = [this](support::TestPlayer& player) {
    platform::Screen::SetSize(options_.size);
    scenes_[player.Name()].clear();
    platform::Scenes::Loaded().AddListener(nullptr, [this, name = player.Name()](const std::string& scene) {
      std::vector<std::string>& loaded = scenes_[name];
      if (scene == platform::Scenes::Current()) loaded.clear();
      loaded.insert(loaded.begin(), scene);
      ++loads_[name];
    });
  };
}

Stage::~Stage() = default;

double Stage::Number(const Command& command, std::size_t index) { return WordNumber(command, index); }

void Stage::Perform(const Command& command) {
  const auto verb = std::ranges::find(Verbs(), command.verb, &Verb::name);
  if (verb == Verbs().end()) throw ScriptError(command.line, "there is no verb \"" + command.verb + "\"");
  if (command.words.size() < verb->least || command.words.size() > verb->most)
    throw ScriptError(command.line, fmt::format("usage: {} {}", verb->name, verb->usage));
  (this->*verb->perform)(command);
  CheckLogs(command.line);
}

void Stage::Player(const Command& command) {
  current_ = &world_.Player(command.words[0]);
  world_.Step();
}

void Stage::Wait(const Command& command) { StepFor(WordNumber(command, 0), command.line); }

// Also a game that was quit, which then starts again.
void Stage::Restart(const Command& command) {
  if (!current_) throw ScriptError(command.line, "no player has been named yet");
  follower_.reset();
  world_.Restart(*current_);
  world_.Step();
}

void Stage::Quit(const Command& command) {
  Current(command).Quit();
  world_.Step();
}

void Stage::Damage(const Command& command) { DamageFile(Current(command), command); }

void Stage::CopyAccount(const Command& command) {
  play::CopyAccount(world_.Players(), Current(command), command);
}

void Stage::TamperChat(const Command& command) {
  Current(command);
  play::TamperChat(command);
}

void Stage::AllowError(const Command& command) { allowedErrors_.push_back(command.words[0]); }

support::TestPlayer& Stage::Current(const Command& command) {
  if (!current_) throw ScriptError(command.line, "no player has been named yet");
  if (!current_->Playing())
    throw ScriptError(command.line, "the game of " + current_->Name() + " is not running");
  current_->Game();
  return *current_;
}

void Stage::Tap(const Command& command) {
  Current(command);
  std::string problem;
  const std::optional<Vec2> point = platform::FindTapPoint(command.words[0], &problem);
  if (!point) throw ScriptError(command.line, problem);
  // A press and its release always fall into different frames.
  Input::Push(platform::Touch{0, TouchPhase::Began, *point});
  Input::Push(platform::Touch{0, TouchPhase::Ended, *point});
  world_.Step(3);
}

void Stage::Swipe(const Command& command) {
  Current(command);
  std::string problem;
  const std::optional<Vec2> start = platform::FindTapPoint(command.words[0], &problem);
  if (!start) throw ScriptError(command.line, problem);
  const Vec2 travel =
      Vec2(static_cast<float>(WordNumber(command, 1)), static_cast<float>(WordNumber(command, 2))) *
      Vec2(platform::Screen::Size());
  // Steady steps and a rest before the lift: the finger throws nothing.
  constexpr int kSteps = 8;
  Input::Push(platform::Touch{0, TouchPhase::Began, *start});
  world_.Step();
  for (int step = 1; step <= kSteps; ++step) {
    Input::Push(platform::Touch{0, TouchPhase::Moved, *start + travel * (static_cast<float>(step) / kSteps)});
    world_.Step();
  }
  StepFor(0.3, command.line);
  Input::Push(platform::Touch{0, TouchPhase::Ended, *start + travel});
  world_.Step(2);
}

void Stage::TypeText(const Command& command) {
  Current(command);
  Input::Push(platform::TextEvent{command.words[0]});
  world_.Step(2);
}

void Stage::PressKey(const Command& command) {
  Current(command);
  const std::optional<platform::Key> key = platform::ParseEnum<platform::Key>(command.words[0]);
  if (!key) throw ScriptError(command.line, "there is no key \"" + command.words[0] + "\"");
  Input::Push(platform::KeyEvent{*key, true});
  StepFor(NumberOr(command, 1, 0), command.line);
  Current(command);
  Input::Push(platform::KeyEvent{*key, false});
  world_.Step(2);
}

void Stage::Touch(const Command& command) {
  Current(command);
  static const std::map<std::string, TouchPhase, std::less<>> kPhases{
      {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
  const auto phase = kPhases.find(command.words[1]);
  if (phase == kPhases.end()) throw ScriptError(command.line, "a touch goes down, moves or goes up");
  const Vec2 share(static_cast<float>(WordNumber(command, 2)), static_cast<float>(WordNumber(command, 3)));
  if (glm::any(glm::lessThan(share, Vec2(0))) || glm::any(glm::greaterThan(share, Vec2(1))))
    throw ScriptError(command.line, "X and Y go from 0 to 1");
  Input::Push(platform::Touch{static_cast<int>(WordNumber(command, 0)), phase->second,
                              share * Vec2(platform::Screen::Size())});
  world_.Step();
}

void Stage::Wheel(const Command& command) {
  Current(command);
  const Vec2 share(static_cast<float>(WordNumber(command, 0)), static_cast<float>(WordNumber(command, 1)));
  if (glm::any(glm::lessThan(share, Vec2(0))) || glm::any(glm::greaterThan(share, Vec2(1))))
    throw ScriptError(command.line, "X and Y go from 0 to 1");
  Input::Push(platform::WheelEvent{share * Vec2(platform::Screen::Size()),
                                   {0, static_cast<float>(WordNumber(command, 2))}});
  world_.Step(2);
}

void Stage::Look(const Command& command) {
  Current(command);
  Input::Push(platform::MouseMotion{
      {static_cast<float>(WordNumber(command, 0)), static_cast<float>(WordNumber(command, 1))}});
  world_.Step();
}

void Stage::Follow(const Command& command) {
  Command steps = command;
  const bool keys = !steps.words.empty() && steps.words.front() == "keys";
  if (keys) steps.words.erase(steps.words.begin());
  if (steps.words.size() > 2) throw ScriptError(command.line, "usage: follow [keys] [POINT [SECONDS]]");
  Current(command);
  const auto hands = keys ? RouteFollower::Hands::keys : RouteFollower::Hands::touches;
  if (!follower_ || !follower_->Follows(*current_, hands) || followerLoads_ != loads_[current_->Name()]) {
    follower_.emplace(*current_, hands, options_.routes, scenes_[current_->Name()]);
    followerLoads_ = loads_[current_->Name()];
  }
  const int until = static_cast<int>(NumberOr(steps, 0, -1));
  std::string problem;
  const bool arrived = WaitUntil(
      [&] {
        current_->Game();
        return follower_->Steer(until, &problem) || !problem.empty();
      },
      NumberOr(steps, 1, 180), command.line);
  current_->Game();
  follower_->Let();
  world_.Step(2);
  if (!problem.empty()) throw ScriptError(command.line, problem);
  if (!arrived)
    throw ScriptError(command.line, "the route was not followed in time: " + follower_->Whereabouts());
}

void Stage::See(const Command& command) { Expect(command, true); }

void Stage::NotSee(const Command& command) { Expect(command, false); }

void Stage::Expect(const Command& command, bool wanted) {
  Current(command);
  const std::string& text = command.words[0];
  const auto shown = [&] {
    current_->Game();
    const std::vector<std::string> texts = platform::VisibleTexts();
    return std::ranges::any_of(texts, [&](const std::string& seen) { return seen.find(text) != seen.npos; });
  };
  if (!WaitUntil([&] { return shown() == wanted; }, NumberOr(command, 1, wanted ? 5 : 0), command.line))
    throw ScriptError(command.line, (wanted ? "cannot see \"" : "still see \"") + text + "\"");
}

// A text that each game shows only for a moment, and not at the same moment, is looked for on every screen at
// once.
void Stage::SeeEverywhere(const Command& command) {
  const std::string& text = command.words[0];
  std::vector<support::TestPlayer*> waiting;
  for (support::TestPlayer& player : world_.Players())
    if (player.Playing()) waiting.push_back(&player);
  const bool seen = WaitUntil(
      [&] {
        std::erase_if(waiting, [&](support::TestPlayer* player) {
          player->Game();
          return std::ranges::any_of(platform::VisibleTexts(), [&](const std::string& shown) {
            return shown.find(text) != shown.npos;
          });
        });
        if (current_ && current_->Playing()) current_->Game();
        return waiting.empty();
      },
      NumberOr(command, 1, 5), command.line);
  if (seen) return;
  std::string names;
  for (const support::TestPlayer* player : waiting) names += (names.empty() ? "" : ", ") + player->Name();
  throw ScriptError(command.line, "the game of " + names + " never showed \"" + text + "\"");
}

void Stage::ShowsNumber(const Command& command) {
  Current(command);
  static const std::vector<std::string_view> kRelations{">", ">=", "<", "<=", "="};
  if (std::ranges::find(kRelations, command.words[1]) == kRelations.end())
    throw ScriptError(command.line, "\"" + command.words[1] + "\" is not one of > >= < <= =");
  const double bound = WordNumber(command, 2);
  std::optional<double> last;
  const bool holds = WaitUntil(
      [&] {
        current_->Game();
        last = FirstNumber(platform::TextOfObject(command.words[0]).value_or(""));
        return last && Compare(*last, command.words[1], bound);
      },
      NumberOr(command, 3, 0), command.line);
  if (!holds)
    throw ScriptError(command.line, fmt::format("{} shows {}", command.words[0],
                                                last ? fmt::format("{}", *last) : std::string("no number")));
}

void Stage::ShowsNoNumber(const Command& command) {
  Current(command);
  std::optional<double> last;
  const bool holds = WaitUntil(
      [&] {
        current_->Game();
        last = FirstNumber(platform::TextOfObject(command.words[0]).value_or(""));
        return !last;
      },
      NumberOr(command, 1, 0), command.line);
  if (!holds) throw ScriptError(command.line, fmt::format("{} still shows {}", command.words[0], *last));
}

void Stage::ShowsText(const Command& command) {
  Current(command);
  std::optional<std::string> last;
  const bool holds = WaitUntil(
      [&] {
        current_->Game();
        last = platform::TextOfObject(command.words[0]);
        return last == command.words[1];
      },
      NumberOr(command, 2, 0), command.line);
  if (!holds)
    throw ScriptError(command.line, fmt::format("{} shows {}", command.words[0],
                                                last ? "\"" + *last + "\"" : std::string("nothing")));
}

void Stage::Apart(const Command& command) {
  Current(command);
  current_->Game();
  const std::optional<platform::Rect> first = platform::ShownRect(command.words[0]);
  const std::optional<platform::Rect> second = platform::ShownRect(command.words[1]);
  for (std::size_t i = 0; i < 2; ++i) {
    if (!(i == 0 ? first : second))
      throw ScriptError(command.line, command.words[i] + " is not on the screen");
  }
  if (!first->Intersection(*second).Empty())
    throw ScriptError(command.line, command.words[0] + " covers some of " + command.words[1]);
}

void Stage::PrintTexts(const Command&) { fmt::print("{}\n", ScreenTexts()); }

std::string Stage::ScreenTexts() {
  if (!current_ || !current_->Playing()) return "(no game is running)";
  current_->Game();
  const std::vector<std::string> texts = platform::VisibleTexts();
  return texts.empty() ? "(nothing to read)" : platform::Join(texts, "\n");
}

void Stage::Shot(const Command& command) {
  Current(command);
  if (!camera_) camera_ = std::make_unique<Camera>();
  const std::filesystem::path file = options_.pictures / command.words[0];
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << camera_->Png();
}

void Stage::Server(const Command& command) {
  if (command.words[0] == "stop") {
    world_.Server().Stop();
  } else if (command.words[0] == "start") {
    world_.Server().Start();
  } else if (command.words[0] == "setting") {
    SetServerSetting(world_.Server(), command);
  } else if (command.words[0] == "price") {
    SetServerPrice(world_.Server(), command);
  } else if (command.words[0] == "catalogue") {
    SetServerCatalogue(world_.Server(), command, options_.files);
  } else if (command.words[0] == "slow") {
    SlowServer(world_.Server(), command);
  } else if (command.words[0] == "rooms") {
    DegradeRooms(world_.Server(), command);
  } else {
    throw ScriptError(
        command.line,
        "the server can stop, start, take a setting, a price or a catalogue, be slow, or carry rooms "
        "badly");
  }
  world_.Step();
}

void Stage::StepFor(double seconds, int line) {
  WaitUntil([] { return false; }, seconds, line);
}

bool Stage::WaitUntil(const std::function<bool()>& condition, double seconds, int line) {
  const double end = world_.Seconds() + seconds - 1e-6;
  while (!condition()) {
    if (world_.Seconds() >= end) return false;
    world_.Step();
    CheckLogs(line);
  }
  return true;
}

void Stage::CheckLogs(int line) {
  for (support::TestPlayer& player : world_.Players()) {
    for (const std::string& error : player.TakeErrors()) {
      const bool allowed = std::ranges::any_of(
          allowedErrors_, [&](const std::string& part) { return error.find(part) != error.npos; });
      if (!allowed) throw ScriptError(line, "the game of " + player.Name() + " logged an error: " + error);
    }
  }
}

}  // namespace play
