#pragma once

#include <string_view>

namespace bench {

/// The flag that makes velto-bench play an arena in a process of its own: "--arena-run MAP RACERS".
inline constexpr const char* kArenaRunFlag = "--arena-run";

/// Plays a round of the arena with the room filled by bots up to that many racers, drawing every frame at
/// 1280x720, and prints "LOGIC_MEDIAN_MS PICTURES_A_SECOND FRAME_P99_MS RACERS BACK_TO_BACK_LOGIC_MEDIAN_MS",
/// the last from frames run afterwards one right after another, with nothing drawn.
int RunArena(std::string_view map, int racers);

}  // namespace bench
