/*
 * Run loops over virtual time: it picks a player at random, focuses it, performs one Act, waits a
 * little and then fires the timed events that are due. Focus has to come before input is pushed or
 * the screen is read, because those calls name no player and concern the game in focus. Wait
 * advances the world and collects logged errors, while Tap and Drag step it directly between their
 * touches. Problem prints a finding at once and keeps it for Run's result; logged errors are only
 * counted. The choices come from one seeded source, so adding or reordering a draw changes the
 * whole run that a seed gives.
 */
#include "monkey.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screen_reader.h"
#include "progress.h"

namespace monkey {
namespace {

using platform::Input;
using platform::Key;
using platform::TouchPhase;
using platform::Vec2;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

/// What a player tries, in this order, to get back to the menu from wherever they are.
constexpr std::array kExits{"Close", "Menu",  "ChatClose", "VoteClose", "Skip",
                            "OK",    "Later", "Cancel",    "No",        "Pause"};

// Space stands twice among the 16 entries, so it is drawn one time in eight and the others one
// time in sixteen.
constexpr std::array kKeys{Key::W,      Key::A,     Key::S,         Key::D,   Key::Space, Key::Space,
                           Key::Escape, Key::Enter, Key::Backspace, Key::V,   Key::Tab,   Key::E,
                           Key::Left,   Key::Right, Key::Up,        Key::Down};

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give 100
// MiB. If the file cannot be read, the result is 0.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  double resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The scene's name alone is not enough: Settings must also have a point to tap, which it may lack
// while something covers the menu.
bool MenuTakesTouches() {
  return platform::Scenes::Current() == "Menu" && platform::FindTapPoint("Settings").has_value();
}

/// Why none of the exits can be taken.
std::string ExitProblems() {
  // Settings is listed first because MenuTakesTouches waits for it, though it is not itself an
  // exit.
  std::string problems;
  std::vector<const char*> exits{"Settings"};
  exits.insert(exits.end(), kExits.begin(), kExits.end());
  for (const char* exit : exits) {
    std::string problem;
    if (!platform::FindTapPoint(exit, &problem)) problems += problem + "; ";
  }
  return problems;
}

}  // namespace

// The launch callback is set before Run adds the first player. It captures this, so the Monkey
// must stay at one address while the world can still launch games.
Monkey::Monkey(MonkeyOptions options)
    : options_(options), random_(options.seed), world_({.seed = options.seed}) {
  world_.onLaunch = [this](support::TestPlayer&) {
    static const std::vector<platform::Vec2i> kShapes{{1280, 720}, {1600, 720}, {1024, 768}};
    platform::Screen::SetSize(random_.Pick(kShapes));
    platform::Scenes::Loaded().AddListener(nullptr, [this](const std::string& scene) { ++scenes_[scene]; });
  };
}

std::vector<std::string> Monkey::Run() {
  const std::array<const char*, 6> names{"Ann", "Bob", "Cid", "Dee", "Eve", "Fay"};
  // The clamp keeps the index within the six names, and guarantees at least one player for the
  // random picks below.
  for (int index = 0; index < std::clamp(options_.players, 1, 6); ++index) world_.Player(names[index]);

  double nextRestart = 10 * kMinute;
  double nextOutage = 25 * kMinute;
  double nextNetwork = 5 * kMinute;
  double nextLeave = 3 * kMinute;
  double nextMemory = 0;
  const double end = options_.hours * kHour;
  // The limit of 20 is checked once a pass, so a pass that finds several problems can end slightly
  // above it.
  while (world_.Seconds() < end && problems_.size() < 20) {
    support::TestPlayer& player = world_.Players()[random_.Int(0, static_cast<int>(world_.Players().size()))];
    if (!player.Playing()) {
      Note(player.Name() + "'s game had ended; it starts again");
      Restart(player);
    }
    Focus(player);
    Act(player);
    Wait(random_.Float(0.05f, 1.5f));

    const double now = world_.Seconds();
    if (now >= nextRestart) {
      Restart(player);
      nextRestart = now + random_.Float(5, 25) * kMinute;
    }
    if (now >= nextOutage) {
      Outage();
      // The clock is read again because the outage itself took up to five minutes; counting from
      // now would shorten the gap to the next one.
      nextOutage = world_.Seconds() + random_.Float(20, 60) * kMinute;
    }
    if (now >= nextNetwork) {
      ChangeNetwork();
      nextNetwork = now + random_.Float(3, 15) * kMinute;
    }
    if (now >= nextLeave) {
      if (!LeaveToMenu(player)) {
        Problem(
            fmt::format("{} could not get back to the menu at {:.0f} s, in \"{}\"; the screen read:\n{}\n{}",
                        player.Name(), world_.Seconds(), platform::Scenes::Current(),
                        fmt::join(platform::VisibleTexts(), " | "), ExitProblems()));
      }
      nextLeave = world_.Seconds() + random_.Float(5, 20) * kMinute;
    }
    // The first sample falls in the first pass, as nextMemory starts at 0, and later ones at least
    // an hour apart.
    if (now >= nextMemory) {
      SampleMemory();
      nextMemory = now + kHour;
    }
  }
  // A last sample is taken whatever the time, so memory_ ends with the final state.
  SampleMemory();

  // The first hour fills caches and pools; after it, what is resident should stay where it was.
  if (memory_.size() >= 4) {
    const double settled = memory_[1];
    const double last = memory_.back();
    // The allowance is a quarter plus 32 MiB: from 400 MiB settled, growth is reported above 532
    // MiB.
    if (last > settled * 1.25 + 32)
      Problem(fmt::format("resident memory grew from {:.0f} MiB after the first hour to {:.0f} MiB", settled,
                          last));
  }
  fmt::print("{:.2f} virtual hours, {} players: {} actions, {} restarts, {} outages, {} error lines\n",
             world_.Seconds() / kHour, world_.Players().size(), actions_, restarts_, outages_, errorLines_);
  fmt::print("scenes loaded: {}\nresident memory each hour: {:.0f} MiB\n", fmt::join(scenes_, ", "),
             fmt::join(memory_, ", "));
  return problems_;
}

// The bands of the roll give 45% taps on controls, 15% taps anywhere, 15% drags, 20% keys and 5%
// text. With no control on screen, a roll below 45 falls through to a tap anywhere.
void Monkey::Act(support::TestPlayer& player) {
  ++actions_;
  const int roll = random_.Int(0, 100);
  if (roll < 45) {
    const std::vector<Vec2> controls = platform::ControlPoints();
    if (!controls.empty()) return Tap(random_.Pick(controls));
  }
  if (roll < 60) return Tap(Vec2(random_.Float(0, 1), random_.Float(0, 1)) * Vec2(platform::Screen::Size()));
  if (roll < 75) return Drag();
  if (roll < 95) return PressKey(player);
  static const std::vector<std::string> kTexts{"hello", "Привет", "<b>bold</b>", "1234", " ", "a\nb"};
  Input::Push(platform::TextEvent{random_.Pick(kTexts)});
}

void Monkey::Tap(Vec2 pixel) {
  Input::Push(platform::Touch{0, TouchPhase::Began, pixel});
  // The world steps between the two touches so that the game sees the finger down before it lifts.
  world_.Step(random_.Int(1, 4));
  Input::Push(platform::Touch{0, TouchPhase::Ended, pixel});
}

void Monkey::Drag() {
  const Vec2 size(platform::Screen::Size());
  const int finger = random_.Int(0, 3);
  Vec2 at = Vec2(random_.Float(0, 1), random_.Float(0, 1)) * size;
  Input::Push(platform::Touch{finger, TouchPhase::Began, at});
  for (int move = random_.Int(2, 30); move > 0; --move) {
    world_.Step();
    // Each move shifts by up to 40 pixels along either axis, and the clamp keeps the finger on the
    // screen.
    at = glm::clamp(at + Vec2(random_.Float(-40, 40), random_.Float(-40, 40)), Vec2(0), size);
    Input::Push(platform::Touch{finger, TouchPhase::Moved, at});
  }
  world_.Step();
  Input::Push(platform::Touch{finger, TouchPhase::Ended, at});
}

void Monkey::PressKey(support::TestPlayer& player) {
  const Key key = kKeys[random_.Int(0, static_cast<int>(kKeys.size()))];
  Input::Push(platform::KeyEvent{key, true});
  Wait(random_.Float(0, 3));
  // The game may have ended while the key was held, and then there is nothing to release it in.
  if (player.Playing()) {
    Focus(player);
    Input::Push(platform::KeyEvent{key, false});
  }
}

// Progress is compared only if the game was running beforehand; one that had already ended is just
// launched again, with before left empty.
void Monkey::Restart(support::TestPlayer& player) {
  ++restarts_;
  std::optional<Progress> before;
  if (player.Playing()) {
    Focus(player);
    before = Progress::Take();
  }
  world_.Restart(player);
  Note(player.Name() + " restarts");
  if (!LeaveToMenu(player)) {
    Problem(player.Name() + "'s game never reached a menu that takes touches after a restart");
    return;
  }
  Wait(5);  // The start-up sync settles.
  // LeaveToMenu also returns true for a game that has ended, so Playing is asked again before a
  // snapshot is taken.
  if (!before || !player.Playing()) return;
  Focus(player);
  for (const std::string& lost : before->LostIn(Progress::Take()))
    Problem(fmt::format("{} lost progress over a restart at {:.0f} s: {}", player.Name(), world_.Seconds(),
                        lost));
}

// Both values are drawn anew and replace the earlier ones; a loss of 0.1 and a delay of 0.15 are
// noted as 10% and 150 ms.
void Monkey::ChangeNetwork() {
  const platform::realtime::MemoryNetwork::Conditions conditions{.delay = random_.Float(0, 0.2f),
                                                                 .loss = random_.Float(0, 0.25f)};
  Note(fmt::format("the network now loses {:.0f}% with {:.0f} ms each way", conditions.loss * 100,
                   conditions.delay * 1000));
  world_.Server().SetConditions(conditions);
}

void Monkey::Outage() {
  ++outages_;
  const double seconds = random_.Float(30, 300);
  Note(fmt::format("the server is away for {:.0f} s", seconds));
  world_.Server().Stop();
  const double back = world_.Seconds() + seconds;
  // Play goes on without the server, but a game that ends now stays ended until Run picks that
  // player after the outage.
  while (world_.Seconds() < back) {
    support::TestPlayer& player = world_.Players()[random_.Int(0, static_cast<int>(world_.Players().size()))];
    if (player.Playing()) {
      Focus(player);
      Act(player);
    }
    Wait(random_.Float(0.05f, 1.5f));
  }
  world_.Server().Start();
}

// Each attempt makes one move and waits a second, since a tap may open another screen with exits
// of its own. It gives up after three virtual minutes.
bool Monkey::LeaveToMenu(support::TestPlayer& player) {
  const double end = world_.Seconds() + 3 * kMinute;
  for (int attempt = 0; world_.Seconds() < end; ++attempt) {
    if (!player.Playing()) return true;  // Leaving the game is leaving too.
    Focus(player);
    if (MenuTakesTouches()) return true;
    bool tapped = false;
    // The first exit with a tap point wins, so the order of kExits decides: Pause is tapped only
    // when none of the others can be.
    for (const char* exit : kExits) {
      if (const std::optional<Vec2> point = platform::FindTapPoint(exit)) {
        Tap(*point);
        tapped = true;
        break;
      }
    }
    // Escape is pressed only when no exit could be tapped, and only on even attempts, which leaves
    // the odd ones to wait.
    if (!tapped && attempt % 2 == 0) {
      Input::Push(platform::KeyEvent{Key::Escape, true});
      world_.Step();
      Input::Push(platform::KeyEvent{Key::Escape, false});
    }
    Wait(1);
  }
  return false;
}

void Monkey::Focus(support::TestPlayer& player) { world_.Player(player.Name()); }

void Monkey::SampleMemory() { memory_.push_back(ResidentMiB()); }

void Monkey::Wait(double seconds) {
  const double end = world_.Seconds() + seconds;
  // Errors are taken from all players after each step, not just from the one in focus. A wait of 0
  // steps nothing.
  while (world_.Seconds() < end) {
    world_.Step();
    for (support::TestPlayer& player : world_.Players()) {
      for (const std::string& error : player.TakeErrors()) {
        ++errorLines_;
        if (options_.verbose) Note(player.Name() + " logged: " + error);
      }
    }
  }
}

void Monkey::Note(const std::string& line) const {
  if (options_.verbose) fmt::print("{:9.1f}  {}\n", world_.Seconds(), line);
}

void Monkey::Problem(const std::string& problem) {
  fmt::print("PROBLEM: {}\n", problem);
  problems_.push_back(problem);
}

}  // namespace monkey
