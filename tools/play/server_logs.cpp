#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "script_error.h"
#include "stage.h"

namespace play {

void Stage::ServerLogs(const Command& command) {
  const std::optional<int> count = platform::ParseInt(command.words[0]);
  if (!count) throw ScriptError(command.line, "\"" + command.words[0] + "\" is no count");
  const std::string folder = world_.Server().Folder() / "logs";
  const std::string wanted = command.words.size() > 1 ? command.words[1] : "";
  std::vector<std::string> kept;
  const auto holds = [&] {
    kept = platform::ListFiles(folder);
    return std::ssize(kept) == *count &&
           (kept.empty() ||
            platform::Contains(platform::ReadFile(folder + "/" + kept.back()).value_or(""), wanted));
  };
  if (!WaitUntil(holds, command.words.size() > 2 ? Number(command, 2) : 5, command.line)) {
    throw ScriptError(command.line, "the server holds " + std::to_string(kept.size()) + " logs" +
                                        (kept.empty() ? "" : ", the newest without \"" + wanted + "\""));
  }
}

}  // namespace play
