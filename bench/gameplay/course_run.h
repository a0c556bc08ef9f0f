#pragma once

namespace bench {

/// The flag that makes velto-bench play the first course in a process of its own, so that its peak memory
/// is the game's alone.
inline constexpr const char* kCourseRunFlag = "--course-run";

/// Plays the course, drawing every frame at 1280x720, and prints "PICTURES_A_SECOND PEAK_MIB".
int RunCourse();

}  // namespace bench
