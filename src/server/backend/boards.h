#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/backend/database.h"
#include "server/backend/players.h"

namespace server {

struct BoardRules {
  bool higherIsBetter = false;
  bool holdsTimes = false;
};

struct BoardEntry {
  std::string name;
  int position = 0;  ///< From 1.
  std::int64_t value = 0;
};

/// The leaderboards: each player's best value on each board. SQL can find a position only by counting
/// rows, so the order of every board that has been read is also kept in memory, at 24 bytes a score, and a
/// page is read from there without SQL.
class Boards {
 public:
  static constexpr int kPageSize = 20;

  Boards(Database& database, Players& players, std::map<std::string, BoardRules> rules)
      : database_(database), players_(players), rules_(std::move(rules)) {}

  const BoardRules* Rules(const std::string& board) const;  ///< Null for an unknown board.
  std::vector<std::string> BoardsOf(PlayerId player);

  // These take only known boards.
  std::vector<BoardEntry> Page(const std::string& board, int page);  ///< Pages count from 1.
  std::optional<BoardEntry> Entry(const std::string& board, PlayerId player);
  void Submit(const std::string& board, PlayerId player, std::int64_t value);  ///< Keeps the better value.

  /// Hands one player's scores to another, who keeps the better value of each board.
  void MoveScores(PlayerId from, PlayerId to);

 private:
  /// Sorts best first.
  struct Place {
    std::int64_t badness;
    std::int64_t score;  ///< Unique, so it settles the order of equal values.
    PlayerId player;
    auto operator<=>(const Place&) const = default;
  };

  Place PlaceOf(const std::string& board, std::int64_t score, std::int64_t value, PlayerId player) const;
  std::optional<Place> FindPlace(const std::string& board, PlayerId player);
  std::vector<Place>& Order(const std::string& board);
  BoardEntry EntryAt(const std::string& board, const std::vector<Place>& order, std::size_t index);

  Database& database_;
  Players& players_;
  std::map<std::string, BoardRules> rules_;
  std::map<std::string, std::vector<Place>> orders_;
};

}  // namespace server
