/*
 * Opens the SQLite file, creating its folder and tables as needed, and keeps one compiled
 * statement for each SQL literal.
 */
#include "server/backend/database.h"

#include <filesystem>

namespace server {
namespace {

constexpr const char* kSchema = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA foreign_keys = ON;
  PRAGMA cache_size = -32768;
  BEGIN EXCLUSIVE;
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    identity TEXT NOT NULL UNIQUE,  -- hash of the account id or the device id
    name TEXT NOT NULL DEFAULT 'Guest',
    push_token TEXT,
    sessions INTEGER NOT NULL DEFAULT 0
  );
  CREATE TABLE IF NOT EXISTS saves (
    player INTEGER PRIMARY KEY REFERENCES players,
    document TEXT NOT NULL
  );
  CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY AUTOINCREMENT,  -- new with every improvement: of equal values the earlier leads
    player INTEGER NOT NULL REFERENCES players,
    board TEXT NOT NULL,
    value INTEGER NOT NULL,
    UNIQUE (player, board)
  );
  CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, value);
  COMMIT;
)";

// Hands the path back so that it can run inside the constructor's initializer, before SQLite opens
// the file.
const std::string& WithFolderMade(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(path).parent_path();
  // Only a folder made just now is closed to other users; an existing one keeps its permissions.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return path;
}

}  // namespace

Database::Database(const std::string& path)
    : connection_(WithFolderMade(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX) {
  connection_.exec(kSchema);
}

SQLite::Statement& Database::Prepared(const char* sql) {
  // The key is the literal's address, not its text.
  return statements_.try_emplace(sql, connection_, sql).first->second;
}

}  // namespace server
