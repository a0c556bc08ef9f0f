#include <fmt/core.h>

#include "core/ui/widgets/preview_stage.h"
#include "figure_wears.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"
#include "script_error.h"
#include "stage.h"

// The verb that looks at the figure a screen shows in a picture of its own, such as the wardrobe's.
namespace play {

void Stage::SeeFigureWearing(const Command& command) {
  Current(command);
  const std::string& picture = command.words[0];
  const std::string& item = command.words[1];
  const auto found = [&] {
    current_->Game();
    if (!platform::ShownRect(picture)) return false;
    for (const PreviewStage* preview : platform::FindAll<PreviewStage>()) {
      if (preview->Object().name == picture && preview->Stage() && Wears(*preview->Stage(), item))
        return true;
    }
    return false;
  };
  if (!WaitUntil(found, command.words.size() > 2 ? Number(command, 2) : 5, command.line))
    throw ScriptError(command.line, fmt::format("no figure shown in {} wears {}", picture, item));
}

}  // namespace play
