#pragma once

namespace SmallMessages {

/// Turns what happens in the room, another player's finish or a chat message, into toasts.
class sm_Main {
 public:
  static void Init();
  static void DeInit();
};

}  // namespace SmallMessages
