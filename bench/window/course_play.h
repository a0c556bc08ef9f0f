#pragma once

#include <string>

namespace bench {

/// The flag that makes velto-bench play a course as a player does, in a process of its own: "--course-play
/// MAP SERVER" opens the game's window at 1280x720 against that server, goes from the menu to the map and
/// runs along its route through the keys and the mouse, then prints "FIGURES MEDIAN_MS P99_MS PEAK_MIB" for
/// the times between presented pictures and the process's peak memory.
inline constexpr const char* kCoursePlayFlag = "--course-play";

int PlayCourse(const std::string& map, const std::string& server);

}  // namespace bench
