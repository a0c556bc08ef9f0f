/*
 * Fails the script, quoting what is held, unless the clipboard contains the command's first word;
 * text around it is accepted.
 */
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "script_error.h"
#include "stage.h"

namespace play {

void Stage::HoldsClipboard(const Command& command) {
  Current(command);
  const std::string held = platform::Input::Clipboard();
  if (!platform::Contains(held, command.words[0]))
    throw ScriptError(command.line, "the clipboard holds \"" + held + "\"");
}

}  // namespace play
