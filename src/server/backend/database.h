#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <map>
#include <string>

namespace server {

/// A prepared statement in use. It lets go of its rows when it goes out of scope.
class Query {
 public:
  template <class... Values>
  explicit Query(SQLite::Statement& statement, const Values&... values) : statement_(statement) {
    [[maybe_unused]] int index = 0;
    (statement_.bind(++index, values), ...);
  }
  Query(const Query&) = delete;
  ~Query() { statement_.tryReset(); }

  bool Next() { return statement_.executeStep(); }
  std::int64_t Integer(int column) const { return statement_.getColumn(column).getInt64(); }
  std::string Text(int column) const { return statement_.getColumn(column).getString(); }

 private:
  SQLite::Statement& statement_;
};

/// The backend's SQLite file. A change that has returned is on the disk; one that fails throws.
/// One server at a time can hold the file, and one thread at a time may use this.
class Database {
 public:
  explicit Database(const std::string& path);

  /// `sql` must be a literal: values only ever travel as parameters.
  template <std::size_t N, class... Values>
  Query Select(const char (&sql)[N], const Values&... values) {
    return Query(Prepared(sql), values...);
  }
  template <std::size_t N, class... Values>
  void Change(const char (&sql)[N], const Values&... values) {
    Select(sql, values...).Next();
  }

  SQLite::Database& Connection() { return connection_; }

 private:
  SQLite::Statement& Prepared(const char* sql);

  SQLite::Database connection_;
  std::map<const char*, SQLite::Statement> statements_;
};

}  // namespace server
