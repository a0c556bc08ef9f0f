#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// A program of this build run as a child, as a player would start it, with its standard output read line by
/// line. It is told to stop when this goes, and killed if it does not.
class GameProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  GameProcess(const std::string& program, const std::vector<std::string>& arguments,
              const Environment& environment = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// The next line it printed; none once it has ended or when the time runs out.
  std::optional<std::string> ReadLine(double seconds);
  /// Reads for that long and forgets what it reads, so that a game that writes much is never held up.
  void Skip(double seconds);
  /// The most memory it has held at once, in MiB; none once it has ended.
  std::optional<double> PeakMebibytes() const { return PeakMebibytesOf(id_); }
  static std::optional<double> PeakMebibytesOf(pid_t process);

  /// A program beside velto-bench.
  static std::string Sibling(const std::string& name);

 private:
  pid_t id_ = 0;
  int output_ = -1;
  std::string pending_;
};

}  // namespace bench
