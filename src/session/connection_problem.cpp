/*
 * Maps the cause of a disconnection to a fixed English sentence for the player, with no state and
 * no failure of its own.
 */
#include "session/connection_problem.h"

namespace MultiplierSystem {

std::string ConnectionProblem(platform::realtime::DisconnectCause cause) {
  using Cause = platform::realtime::DisconnectCause;
  switch (cause) {
    case Cause::ConnectionLost:
      return "The connection to the game server was lost. Check your internet connection and play again.";
    case Cause::ServerUnreachable:
      return "The game server cannot be reached. Check your internet connection, or play offline.";
    case Cause::ClientLeft:
      return "You left the room.";
    case Cause::ServerClosed:
      return "The game server closed the connection. Try again in a few minutes, or play offline.";
    case Cause::WrongVersion:
      return "This version of the game cannot play online any more. Update the game to play with others.";
    case Cause::InvalidMessage:
      return "The game server sent something this game cannot read. Update the game, or play offline.";
    case Cause::TooManyMessages:
      return "The game server ended the connection because the game sent too much at once. Play again.";
    case Cause::ServerFull:
      return "The game server has no room for more players from your network. Try again later, or play "
             "offline.";
  }
  // Kept outside the switch, which has no default, so that a compiler warning about unhandled
  // enumerators can point at a cause added later. Until it gets a text, the player reads this one.
  return "The connection to the game server ended. Play again, or play offline.";
}

}  // namespace MultiplierSystem
