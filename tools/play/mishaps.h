#pragma once

#include <deque>
#include <filesystem>

#include "script.h"
#include "support/world/test_player.h"
#include "support/world/test_server.h"

/// Verbs that change what a game meets rather than what a player does.
namespace play {

/// `server setting KEY VALUE`: a remote setting as the operators would set it; `null` removes it.
void SetServerSetting(support::TestServer& server, const Command& command);

/// `server price PRODUCT COST`: the operators' catalogue sells that market product at another price, from the
/// next start of a game on.
void SetServerPrice(support::TestServer& server, const Command& command);

/// `server catalogue NAME FILE`: the server's copy of that catalogue is now the JSON of the file, as the
/// operators would put it in the server's data folder.
void SetServerCatalogue(support::TestServer& server, const Command& command,
                        const std::filesystem::path& files);

/// `server slow SECONDS [PATH]`: every request whose path holds PATH (all of them without one) takes so long
/// to be answered, the download growing over that time. Only the server in memory can be slowed.
void SlowServer(support::TestServer& server, const Command& command);

/// `server rooms DELAY LOSS`: the rooms' traffic takes DELAY seconds each way, and that share of its packets
/// is lost (and sent again where it must arrive).
void DegradeRooms(support::TestServer& server, const Command& command);

/// `damage FILE`: that file of the player's data folder now holds bytes that mean nothing, as after a
/// crash of the disk.
void DamageFile(const support::TestPlayer& player, const Command& command);

/// `copy-account NAME`: the current player's data folder gets a copy of NAME's account, as a player who
/// signs in on a second device would have.
void CopyAccount(const std::deque<support::TestPlayer>& players, const support::TestPlayer& to,
                 const Command& command);

}  // namespace play
