/*
 * Runs velto-server as a child process, learns its port from the first line it prints, and ends it
 * with a signal. An id of 0 means that there is no child, so stopping twice does no harm.
 */
#include "support/server_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "platform/base/build_info.h"
#include "platform/base/format.h"
#include "support/spawn.h"

namespace support {

ServerProcess::ServerProcess(const std::string& dataFolder, int port, int connectionsPerAddress) {
  // A free TCP port chosen by the server may be taken for UDP by another program: then another is chosen.
  for (int attempt = 1; !Start(dataFolder, port, connectionsPerAddress); ++attempt) {
    // A port that the caller named gets one attempt, a free one up to three.
    if (port != 0 || attempt == 3)
      throw std::runtime_error(platform::BuildFolder() + "/velto-server did not start");
  }
}

bool ServerProcess::Start(const std::string& dataFolder, int port, int connectionsPerAddress) {
  const Spawned child = Spawn(platform::BuildFolder() + "/velto-server",
                              {"--port", std::to_string(port), "--data-dir", dataFolder,
                               "--connections-per-address", std::to_string(connectionsPerAddress)});
  id_ = child.id;
  std::string line;
  // Blocks until a line is complete or the child closes its output, as it does by ending.
  for (char c = 0; read(child.output, &c, 1) == 1 && c != '\n';) line += c;
  close(child.output);
  // A line that ends in ":8123" gives 8123. One without a number after its last colon gives 0,
  // which counts as a failed start.
  port_ = platform::ParseInt(line.substr(line.rfind(':') + 1)).value_or(0);
  if (port_ != 0) return true;
  Kill();
  return false;
}

ServerProcess::~ServerProcess() { Stop(SIGTERM); }

void ServerProcess::Kill() { Stop(SIGKILL); }

void ServerProcess::Stop(int signal) {
  if (id_ == 0) return;
  kill(id_, signal);
  // Collects the child, so that it is gone and leaves no zombie when this returns.
  waitpid(id_, nullptr, 0);
  id_ = 0;
}

}  // namespace support
