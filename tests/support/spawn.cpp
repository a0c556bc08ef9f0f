/*
 * Forks, connects one descriptor of the child to a pipe and runs the program there. The caller
 * gets the child's id and the reading end, and has to close the one and wait for the other.
 */
#include "support/spawn.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace support {

Spawned Spawn(const std::string& program, const std::vector<std::string>& arguments,
              const std::vector<std::pair<std::string, std::string>>& environment, int into, bool quiet) {
  int output[2];
  Spawned child;
  if (pipe2(output, O_CLOEXEC) != 0 || (child.id = fork()) < 0)
    throw std::runtime_error("cannot start " + program);
  if (child.id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (output[1] == into) {
      // `dup2` onto the same number does nothing and would leave close-on-exec set, so the flag is
      // cleared by hand.
      fcntl(into, F_SETFD, 0);
    } else {
      dup2(output[1], into);
    }
    if (quiet) dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(program.c_str(), argv.data());
    // Reached only when `execvp` failed. `_exit` skips the exit handlers and buffers copied from
    // the parent.
    _exit(127);
  }
  // While the parent held this end open, a reader would never see the end of the output.
  close(output[1]);
  child.output = output[0];
  return child;
}

}  // namespace support
