/*
 * Maps identities to player ids and keeps each player's name, save, push token and session count
 * in the database. Names are also held in memory, where Boards fetches them for its entries, so a
 * new name shows there without a change to any board's order.
 */
#include "server/backend/players.h"

#include <SQLiteCpp/Transaction.h>

namespace server {

std::optional<PlayerId> Players::Find(const std::string& identity) {
  Query row = database_.Select("SELECT id FROM players WHERE identity = ?", identity);
  return row.Next() ? std::optional(row.Integer(0)) : std::nullopt;
}

PlayerId Players::FindOrAdd(const std::string& identity) {
  if (const auto known = Find(identity)) return *known;
  database_.Change("INSERT INTO players (identity) VALUES (?)", identity);
  // Must directly follow the insert, as any later insert on this connection would change the
  // result.
  return database_.Connection().getLastInsertRowid();
}

const std::string& Players::Name(PlayerId player) {
  if (const auto known = names_.find(player); known != names_.end()) return known->second;
  Query row = database_.Select("SELECT name FROM players WHERE id = ?", player);
  // An unknown player is remembered too, with an empty name.
  return names_[player] = row.Next() ? row.Text(0) : "";
}

std::optional<std::string> Players::Save(PlayerId player) {
  Query row = database_.Select("SELECT document FROM saves WHERE player = ?", player);
  return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

void Players::StoreSave(PlayerId player, const std::string& name, const std::string& document) {
  // Name and save are stored together or not at all: if either change throws, leaving the scope
  // without a commit rolls both back.
  SQLite::Transaction transaction(database_.Connection());
  database_.Change("UPDATE players SET name = ? WHERE id = ?", name, player);
  database_.Change("REPLACE INTO saves (player, document) VALUES (?, ?)", player, document);
  transaction.commit();
  // Set only after the commit, so that memory does not run ahead of the file.
  names_[player] = name;
}

void Players::StorePushToken(PlayerId player, const std::string& token) {
  database_.Change("UPDATE players SET push_token = ? WHERE id = ?", token, player);
}

void Players::CountSession(PlayerId player) {
  database_.Change("UPDATE players SET sessions = sessions + 1 WHERE id = ?", player);
}

}  // namespace server
