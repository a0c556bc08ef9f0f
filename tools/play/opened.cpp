/*
 * Checks that the current player's device has opened an address holding a given text. It looks
 * once, without waiting, so the opening must already have happened; a failure lists the addresses
 * that were opened.
 */
#include <algorithm>

#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/scene/app.h"
#include "script_error.h"
#include "stage.h"

namespace play {

void Stage::OpenedAddress(const Command& command) {
  Current(command);
  current_->Game();
  const std::vector<std::string>& opened = platform::Slot<platform::Device>().OpenedAddresses();
  if (std::ranges::none_of(
          opened, [&](const std::string& address) { return platform::Contains(address, command.words[0]); }))
    throw ScriptError(command.line, "no address holding \"" + command.words[0] + "\" was opened: " +
                                        (opened.empty() ? "none was" : platform::Join(opened, ", ")));
}

}  // namespace play
