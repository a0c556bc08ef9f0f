#pragma once

namespace bench {

/// The flag that makes velto-bench play a course in a process of its own, so that its peak memory is the
/// game's alone: `--course-run [MAP]` goes along the map's route (the first course by default), drawing
/// every picture at 1280x720, and prints "MEDIAN_PICTURES_A_SECOND P99_PICTURES_A_SECOND PEAK_MIB".
/// `--course-run --pictures DIR` instead takes two pictures of every course, from its start and from above.
inline constexpr const char* kCourseRunFlag = "--course-run";

int RunCourse(int argc, char** argv);

}  // namespace bench
