/*
 * Passes the server's reachability to a group of events at the one lifecycle moment chosen in
 * updateType.
 */
#include "core/app/states_based_action_controller.h"

#include "core/app/server_time_pinger.h"
#include "platform/scene/types/type.h"

namespace Helpers {

VELTO_COMPONENT(StatesBasedActionController);

void StatesBasedActionController::Describe(platform::Type<StatesBasedActionController>& type) {
  type.Field("updateType", &StatesBasedActionController::updateType)
      .Field("ifHaveConnection", &StatesBasedActionController::ifHaveConnection);
}

void StatesBasedActionController::RaiseFor(UpdateType moment) {
  // With `loop` the group is invoked on every update, whether or not the answer has changed.
  if (moment == updateType) ifHaveConnection.Invoke(ServerTimePinger::ServerConnectionReached());
}

}  // namespace Helpers
