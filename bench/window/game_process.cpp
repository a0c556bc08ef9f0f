/*
 * Runs a child program and reads its output line by line with a time limit. The constructor keeps
 * the child's id and output descriptor, reading gathers bytes in a buffer that lasts between
 * calls, and the destructor ends and reaps the child. Two helpers that need no child look up a
 * process's peak memory and the path of a neighbouring program.
 */
#include "window/game_process.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "support/spawn.h"

namespace bench {

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const Environment& environment) {
  const support::Spawned child = support::Spawn(program, arguments, environment);
  id_ = child.id;
  output_ = child.output;
}

GameProcess::~GameProcess() {
  close(output_);
  kill(id_, SIGTERM);
  // The child has about five seconds, 500 waits of 10 ms, to end on SIGTERM before it is killed;
  // either way it is reaped and leaves no zombie.
  for (int waited = 0; waited < 500; ++waited) {
    if (waitpid(id_, nullptr, WNOHANG) == id_) return;
    usleep(10'000);
  }
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

// None means that the time ran out, the output ended or a read failed. Part of a line stays in
// pending_ for the next call, and a whole line already held is returned even with no time left.
std::optional<std::string> GameProcess::ReadLine(double seconds) {
  const double end = platform::SystemClock().Seconds() + seconds;
  for (;;) {
    if (const std::size_t newline = pending_.find('\n'); newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return line;
    }
    const double left = end - platform::SystemClock().Seconds();
    pollfd wait{.fd = output_, .events = POLLIN, .revents = 0};
    // The extra millisecond makes up for rounding down, so that a last fraction does not become a
    // poll that returns at once.
    if (left <= 0 || poll(&wait, 1, static_cast<int>(left * 1000) + 1) <= 0) return std::nullopt;
    char buffer[4096];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

void GameProcess::Skip(double seconds) {
  const double end = platform::SystemClock().Seconds() + seconds;
  for (double left = seconds; left > 0; left = end - platform::SystemClock().Seconds()) {
    // ReadLine also comes back early when the output has ended, so a short sleep keeps this loop
    // from spinning.
    if (!ReadLine(left)) usleep(static_cast<useconds_t>(std::min(left, 0.01) * 1e6));
  }
}

std::optional<double> GameProcess::PeakMebibytesOf(pid_t process) {
  const std::optional<std::string> status = platform::ReadFile(fmt::format("/proc/{}/status", process));
  if (!status) return std::nullopt;
  for (const std::string& line : platform::Split(*status, '\n')) {
    if (!line.starts_with("VmHWM:")) continue;
    const std::vector<std::string> words = platform::Split(line, ' ');
    for (const std::string& word : words) {
      // The kernel pads the value and gives it in kB, so the first word that parses is the one:
      // 51200 gives 50.
      if (const std::optional<double> kibibytes = platform::ParseDouble(word)) return *kibibytes / 1024;
    }
  }
  return std::nullopt;
}

std::string GameProcess::Sibling(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace bench
