/*
 * Splits one text at its slashes and queues the pieces as an analytics event.
 */
#include "core/analytics/am_stratum_controller.h"

#include "core/analytics/am_stratum.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace AppQuellicStratum {

VELTO_COMPONENT(am_StratumController);

void am_StratumController::Describe(platform::Type<am_StratumController>& type) {
  type.Method("Event", &am_StratumController::Event);
}

void am_StratumController::Event(std::string_view text) {
  std::vector<std::string> pieces = platform::Split(text, '/');
  if (pieces.size() > 3) return;
  // Missing pieces become empty strings, for which am_Stratum::Event substitutes "event":
  // "level/start" gives label "level", key "start", value "event".
  pieces.resize(3);
  am_Stratum::Event(pieces[0], pieces[1], pieces[2]);
}

}  // namespace AppQuellicStratum
