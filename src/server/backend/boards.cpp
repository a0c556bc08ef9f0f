/*
 * Keeps each board in two places that must agree: the scores table, and a sorted vector of places
 * built from it the first time a board is used. Pages and positions come from the vector, while a
 * single player's place is looked up in the table and then found in the vector by binary search.
 * Every change to a score is therefore made to both.
 */
#include "server/backend/boards.h"

#include <algorithm>

namespace server {

const BoardRules* Boards::Rules(const std::string& board) const {
  const auto found = rules_.find(board);
  return found == rules_.end() ? nullptr : &found->second;
}

std::vector<std::string> Boards::BoardsOf(PlayerId player) {
  std::vector<std::string> boards;
  for (Query row = database_.Select("SELECT board FROM scores WHERE player = ?", player); row.Next();) {
    // Skips stored scores of boards that have no rules, for which PlaceOf would throw.
    if (Rules(row.Text(0))) boards.push_back(row.Text(0));
  }
  return boards;
}

std::vector<BoardEntry> Boards::Page(const std::string& board, int page) {
  const std::vector<Place>& order = Order(board);
  // With 45 scores, page 3 starts at index 40 and stops at 44; a page past the end is empty.
  const std::size_t first = static_cast<std::size_t>(page - 1) * kPageSize;
  std::vector<BoardEntry> entries;
  for (std::size_t i = first; i < std::min(first + kPageSize, order.size()); ++i) {
    entries.push_back(EntryAt(board, order, i));
  }
  return entries;
}

std::optional<BoardEntry> Boards::Entry(const std::string& board, PlayerId player) {
  const auto place = FindPlace(board, player);
  if (!place) return {};
  const std::vector<Place>& order = Order(board);
  // The place built from the table equals the one in the vector field for field, so the search
  // lands exactly on it.
  return EntryAt(board, order, std::ranges::lower_bound(order, *place) - order.begin());
}

void Boards::Submit(const std::string& board, PlayerId player, std::int64_t value) {
  const auto old = FindPlace(board, player);
  // An equal value also returns here, so it keeps its older id and its lead. The id 0 is only a
  // filler, as badness alone is compared.
  if (old && old->badness <= PlaceOf(board, 0, value, player).badness) return;

  // Fetched before the change: an order first loaded afterwards would already hold the new row,
  // and the insert below would double it.
  std::vector<Place>& order = Order(board);
  database_.Change("REPLACE INTO scores (player, board, value) VALUES (?, ?, ?)", player, board, value);
  // REPLACE drops the player's old row and adds one with a new id, so the place needs that id.
  const Place place = PlaceOf(board, database_.Connection().getLastInsertRowid(), value, player);
  if (old) order.erase(std::ranges::lower_bound(order, *old));
  order.insert(std::ranges::lower_bound(order, place), place);
}

void Boards::MoveScores(PlayerId from, PlayerId to) {
  for (const std::string& board : BoardsOf(from)) {
    // Copied before it is removed: an interruption leaves a double, which the next call clears.
    Submit(board, to, Entry(board, from)->value);
    const Place place = *FindPlace(board, from);
    std::vector<Place>& order = Order(board);
    database_.Change("DELETE FROM scores WHERE id = ?", place.score);
    order.erase(std::ranges::lower_bound(order, place));
  }
}

// Negates values where higher is better, so that smaller badness leads on every board: 120 becomes
// -120 and sorts before -90.
Boards::Place Boards::PlaceOf(const std::string& board, std::int64_t score, std::int64_t value,
                              PlayerId player) const {
  return {rules_.at(board).higherIsBetter ? -value : value, score, player};
}

std::optional<Boards::Place> Boards::FindPlace(const std::string& board, PlayerId player) {
  Query row = database_.Select("SELECT id, value FROM scores WHERE player = ? AND board = ?", player, board);
  return row.Next() ? std::optional(PlaceOf(board, row.Integer(0), row.Integer(1), player)) : std::nullopt;
}

// The reference stays good while other boards are added, since a map does not move its elements.
std::vector<Boards::Place>& Boards::Order(const std::string& board) {
  if (const auto known = orders_.find(board); known != orders_.end()) return known->second;
  std::vector<Place> order;
  // The names come along, so that no page needs SQL.
  for (Query row = database_.Select("SELECT scores.id, value, player, name FROM scores JOIN players ON "
                                    "players.id = player WHERE board = ?",
                                    board);
       row.Next();) {
    order.push_back(PlaceOf(board, row.Integer(0), row.Integer(1), row.Integer(2)));
    players_.RememberName(row.Integer(2), row.Text(3));
  }
  std::ranges::sort(order);
  return orders_[board] = std::move(order);
}

BoardEntry Boards::EntryAt(const std::string& board, const std::vector<Place>& order, std::size_t index) {
  const Place& place = order[index];
  const std::int64_t value = rules_.at(board).higherIsBetter ? -place.badness : place.badness;
  return {players_.Name(place.player), static_cast<int>(index) + 1, value};
}

}  // namespace server
