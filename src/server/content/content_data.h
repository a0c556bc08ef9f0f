#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "platform/http/http_message.h"

namespace server {

/// Keeps the content texts that the developers' content command uploads, piece by piece, and hands them back
/// whole. A text lives in `KEY.txt` of its folder; piece 0 of a key starts its text again and every further
/// piece must follow the one before, so a text is never a mix of two uploads.
class ContentData {
 public:
  static constexpr std::size_t kMaxTextBytes = 256
                                               << 10;  ///< Each piece rewrites the text, so it stays small.
  static constexpr std::size_t kMaxKeys = 1000;
  static constexpr std::size_t kMaxKeyLength = 64;

  explicit ContentData(std::string folder) : folder_(std::move(folder)) {}

  /// The text under the query's `key`. Throws `RequestError` when there is none or the key is no key.
  std::string Read(const platform::HttpRequest& request) const;
  /// Stores the form's one field `KEY:INDEX`. Throws `RequestError` for a malformed form, a bad key, a piece
  /// out of order, a text too long or too many keys, and keeps what was stored before.
  void Save(const platform::HttpRequest& request);

 private:
  std::string PathOf(const std::string& key) const { return folder_ + "/" + key + ".txt"; }

  std::string folder_;
  mutable std::mutex storing_;
  std::map<std::string, int> nextPiece_;  ///< Of the uploads under way since the server started.
};

}  // namespace server
