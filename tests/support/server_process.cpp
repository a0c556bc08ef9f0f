#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "platform/base/build_info.h"
#include "platform/base/format.h"

namespace support {

ServerProcess::ServerProcess(const std::string& dataFolder, int port, int connectionsPerAddress) {
  // A free TCP port chosen by the server may be taken for UDP by another program: then another is chosen.
  for (int attempt = 1; !Start(dataFolder, port, connectionsPerAddress); ++attempt) {
    if (port != 0 || attempt == 3)
      throw std::runtime_error(platform::BuildFolder() + "/velto-server did not start");
  }
}

bool ServerProcess::Start(const std::string& dataFolder, int port, int connectionsPerAddress) {
  const std::string portText = std::to_string(port), shareText = std::to_string(connectionsPerAddress);
  const std::string program = platform::BuildFolder() + "/velto-server";
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
    throw std::runtime_error("cannot start " + program);
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data-dir", dataFolder.c_str(),
          "--connections-per-address", shareText.c_str(), nullptr);
    _exit(1);
  }

  close(output[1]);
  std::string line;
  for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
  close(output[0]);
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
  waitpid(id_, nullptr, 0);
  id_ = 0;
}

}  // namespace support
