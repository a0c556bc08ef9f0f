/*
 * Stores uploaded texts as files, one for each key. Save takes an upload as numbered pieces,
 * appending each to the file and noting which index must come next; Read returns the file as it
 * stands, even between pieces. One lock covers both, so the file and the noted index change
 * together.
 */
#include "server/content/content_data.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/http/url_form.h"
#include "server/request_error.h"

namespace server {
namespace {

// Letters, digits, '_', '-' and inner dots: a key names a file of its own and nothing beside it.
bool IsKey(std::string_view key) {
  // Refusing a leading dot rules out "." and "..".
  if (key.empty() || key.size() > ContentData::kMaxKeyLength || key.front() == '.') return false;
  return std::ranges::all_of(key, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

std::string QueryKey(const platform::HttpRequest& request) {
  const std::size_t mark = request.url.find('?');
  Require(mark != std::string::npos, "the key is missing");
  const auto fields = platform::DecodeUrlForm(std::string_view(request.url).substr(mark + 1));
  Require(fields.has_value(), "the query cannot be read");
  // If the query repeats the field, the first one counts.
  const auto key = std::ranges::find(*fields, std::string("key"), &platform::FormFields::value_type::first);
  Require(key != fields->end() && IsKey(key->second), "the key is missing or holds other characters");
  return key->second;
}

}  // namespace

std::string ContentData::Read(const platform::HttpRequest& request) const {
  const std::string key = QueryKey(request);
  const std::scoped_lock lock(storing_);
  std::optional<std::string> text = platform::ReadFile(PathOf(key));
  if (!text) throw RequestError(RequestError::kNotFound, "nothing is stored under that key");
  return std::move(*text);
}

void ContentData::Save(const platform::HttpRequest& request) {
  // Checked before the form is decoded, so an oversized body costs no parsing.
  if (request.body.size() > kMaxTextBytes)
    throw RequestError(RequestError::kTooLarge, "the piece is too large");
  const auto fields = platform::DecodeUrlForm(request.body);
  Require(fields && fields->size() == 1, "the form must hold one field");
  const auto& [name, piece] = fields->front();
  // Splits "intro:2" into the key "intro" and index 2. With more colons the rest stay in the key,
  // which IsKey then refuses.
  const std::size_t colon = name.rfind(':');
  Require(colon != std::string::npos, "the field is not named KEY:INDEX");
  const std::string key = name.substr(0, colon);
  const std::optional<int> index = platform::ParseInt(std::string_view(name).substr(colon + 1));
  Require(IsKey(key), "the key is missing or holds other characters");
  Require(index && *index >= 0, "the piece has no index");

  const std::scoped_lock lock(storing_);
  std::string text;
  if (*index == 0) {
    // A key that is already stored may be uploaded again even when the folder is full; only new
    // keys count against the limit.
    const bool known = nextPiece_.contains(key) || platform::FileExists(PathOf(key));
    if (!known && platform::ListFiles(folder_).size() >= kMaxKeys)
      throw RequestError(RequestError::kTooLarge, "too many keys are stored");
  } else {
    const auto next = nextPiece_.find(key);
    // After a restart no upload is known, so one that was under way has to begin again at piece 0.
    Require(next != nextPiece_.end() && next->second == *index, "the piece does not follow the one before");
    text = platform::ReadFile(PathOf(key)).value_or("");
  }
  text += piece;
  // Tested before the write, so a refused piece leaves the stored text alone.
  if (text.size() > kMaxTextBytes) throw RequestError(RequestError::kTooLarge, "the text is too long");
  if (std::string error; !platform::WriteFileSafely(PathOf(key), text, &error))
    throw std::runtime_error(error);
  // Moves on only once the write has succeeded, so a failed piece can be sent again under the same
  // index.
  nextPiece_[key] = *index + 1;
}

}  // namespace server
