/*
 * Writes a Bundle to one string of bytes and reads it back. Pack and Read apply the same rules on
 * names, repeats and the number of entries, so a change to one needs the same change in the other;
 * Pack throws where Read returns a reason. Read checks the frame (magic, length, hash) before it
 * parses the body, and a failure anywhere yields no bundle at all.
 */
#include "platform/content/bundle.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "platform/base/files.h"

namespace platform {
namespace {

// magic | body length (4 bytes) | hash of the body | body; the body is kind (1 byte) | entry count (4 bytes)
// | entries, each name length (2 bytes) | name | size (4 bytes) | bytes. Numbers are little-endian.
constexpr std::string_view kMagic = "VBUNDLE1";
constexpr std::size_t kHashBytes = 32;
// 8 + 4 + 32 = 44 bytes stand before the body.
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 + kHashBytes;
constexpr std::size_t kMaxEntries = 4096;
// The comparison is exact, so "a.PNG" is refused.
constexpr std::array<std::string_view, 5> kDataExtensions = {".json", ".png", ".svg", ".txt", ".wav"};

std::string Hash(std::string_view bytes) {
  std::string hash(kHashBytes, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
  return hash;
}

void PutNumber(std::string& out, std::uint32_t value, int bytes) {
  // The lowest byte goes first: 300 in two bytes is 0x2C, 0x01. Higher bytes that do not fit are
  // lost, so the caller checks the range, as Pack does for the length of a name.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

/// Reads the body front to back; every read is checked against what is left.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Number(int bytes) {
    // A failed read takes nothing from the front.
    if (bytes_.size() < static_cast<std::size_t>(bytes)) return {};
    // The bytes pass through uint8_t because a signed char of 0x80 or more would fill the higher
    // bits with ones. The result has room for four bytes.
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[i])) << (8 * i);
    bytes_.remove_prefix(bytes);
    return value;
  }
  // The result is a view into the input, so Read copies it into the entry.
  std::optional<std::string_view> Bytes(std::size_t count) {
    if (bytes_.size() < count) return {};
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }
  bool AtEnd() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

std::optional<Bundle> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

// The name must be longer than its extension, so a bare ".json" does not count.
bool Bundle::IsDataName(std::string_view name) {
  return IsSafeRelativePath(name) && name.find('\\') == name.npos && name.find(':') == name.npos &&
         std::ranges::any_of(kDataExtensions, [&](std::string_view extension) {
           return name.size() > extension.size() && name.ends_with(extension);
         });
}

// "models/Isle.json" is found as "Isle", and "a.b.json" as "a.b". Only full names are unique, so
// for equal file names in two folders the first entry wins.
const Bundle::Entry* Bundle::Find(std::string_view object) const {
  for (const Entry& entry : entries) {
    std::string_view stem = entry.name;
    stem.remove_prefix(stem.find_last_of('/') == stem.npos ? 0 : stem.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find_last_of('.'));
    if (stem == object) return &entry;
  }
  return nullptr;
}

std::string Bundle::Pack() const {
  if (entries.size() > kMaxEntries) throw std::invalid_argument("a bundle holds too many files");
  std::string body;
  body += static_cast<char>(kind);
  PutNumber(body, static_cast<std::uint32_t>(entries.size()), 4);
  std::set<std::string_view> names;
  for (const Entry& entry : entries) {
    // The length of a name is stored in two bytes, hence the limit of 0xffff.
    if (!IsDataName(entry.name) || entry.name.size() > 0xffff)
      throw std::invalid_argument("a bundle cannot hold \"" + entry.name + "\"");
    if (!names.insert(entry.name).second)
      throw std::invalid_argument("\"" + entry.name + "\" is there twice");
    PutNumber(body, static_cast<std::uint32_t>(entry.name.size()), 2);
    body += entry.name;
    PutNumber(body, static_cast<std::uint32_t>(entry.bytes.size()), 4);
    body += entry.bytes;
  }
  std::string packed(kMagic);
  PutNumber(packed, static_cast<std::uint32_t>(body.size()), 4);
  packed += Hash(body);
  return packed + body;
}

std::optional<Bundle> Bundle::Read(std::string_view bytes, std::string* error) {
  if (!bytes.starts_with(kMagic)) return Fail(error, "it is not a bundle");
  // Must come before the slices below: it ensures that the four length bytes are there, so the
  // result of Number can be used unchecked.
  if (bytes.size() < kHeaderBytes) return Fail(error, "the bundle is cut short");
  Cursor header(bytes.substr(kMagic.size(), 4));
  const std::string_view body = bytes.substr(kHeaderBytes);
  const std::uint32_t declared = *header.Number(4);
  if (body.size() < declared) return Fail(error, "the bundle is cut short");
  if (body.size() > declared) return Fail(error, "the bundle is longer than it says");
  if (Hash(body) != bytes.substr(kMagic.size() + 4, kHashBytes)) return Fail(error, "the bundle is damaged");

  Cursor cursor(body);
  Bundle bundle;
  const auto kind = cursor.Number(1);
  const auto count = cursor.Number(4);
  // Scenes is the highest kind that is accepted; an enumerator added after it needs this test
  // moved. The numbers are stored in bundles, so the existing order has to stay.
  if (!kind || *kind > static_cast<std::uint32_t>(Kind::Scenes)) return Fail(error, "unknown kind of bundle");
  if (!count || *count > kMaxEntries) return Fail(error, "the bundle holds too many files");
  bundle.kind = static_cast<Kind>(*kind);
  // These views point into `bytes`, not into the entries, whose strings move when the vector
  // grows.
  std::set<std::string_view> names;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto nameSize = cursor.Number(2);
    // Each read depends on the one before, so a cut at any point leaves `data` empty and the
    // single test below catches it.
    const auto name = nameSize ? cursor.Bytes(*nameSize) : std::nullopt;
    const auto size = name ? cursor.Number(4) : std::nullopt;
    const auto data = size ? cursor.Bytes(*size) : std::nullopt;
    if (!data) return Fail(error, "the bundle's list of files is broken");
    if (!IsDataName(*name)) return Fail(error, "the bundle may not hold \"" + std::string(*name) + "\"");
    if (!names.insert(*name).second) return Fail(error, "\"" + std::string(*name) + "\" is there twice");
    bundle.entries.push_back({std::string(*name), std::string(*data)});
  }
  // The count and the sizes must use up the body exactly; leftover bytes refuse the whole bundle.
  if (!cursor.AtEnd()) return Fail(error, "the bundle has bytes after its files");
  return bundle;
}

}  // namespace platform
