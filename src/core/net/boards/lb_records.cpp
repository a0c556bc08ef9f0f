/*
 * Ties the members of the board records to the names under which they are described. The records
 * nest: a page lists user entries, and the all-boards reply pairs each board key with one, so a
 * name changed in the user entry changes both.
 */
#include "core/net/boards/lb_records.h"

#include "platform/scene/types/type.h"

namespace Leaderboards {

void lb_LeaderboardUser::Describe(platform::Type<lb_LeaderboardUser>& type) {
  type.Field("status", &lb_LeaderboardUser::status)
      .Field("name", &lb_LeaderboardUser::name)
      .Field("position", &lb_LeaderboardUser::position)
      .Field("value", &lb_LeaderboardUser::value);
}

void lb_GetBoardClass::Describe(platform::Type<lb_GetBoardClass>& type) {
  type.Field("status", &lb_GetBoardClass::status)
      .Field("localUserPos", &lb_GetBoardClass::localUserPos)
      .Field("users", &lb_GetBoardClass::users);
}

// An element has the shape `{"board_key": ..., "data": {...}}`, with the user entry as an object
// of its own.
void lb_GetAllBoardClass::UserBoardValue::Describe(platform::Type<UserBoardValue>& type) {
  type.Field("board_key", &UserBoardValue::board_key).Field("data", &UserBoardValue::data);
}

void lb_GetAllBoardClass::Describe(platform::Type<lb_GetAllBoardClass>& type) {
  type.Field("status", &lb_GetAllBoardClass::status)
      .Field("name", &lb_GetAllBoardClass::name)
      .Field("boards", &lb_GetAllBoardClass::boards);
}

}  // namespace Leaderboards
