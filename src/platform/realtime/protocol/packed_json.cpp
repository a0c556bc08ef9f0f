/*
 * Writes `Json` values as a tag byte followed by their content, and reads them back from bytes
 * that may be cut short or malformed. `AppendPacked` recurses through a value and leaves numbers
 * to the varint, float and double helpers. `UnpackAll` runs one `PackedReader` over the whole
 * input, whose `Read` recurses in the same way within a depth limit and a value count. Writer and
 * reader must agree on each layout, so a change to one needs the same change in the other.
 */
#include "platform/realtime/protocol/packed_json.h"

#include <bit>
#include <cmath>
#include <limits>

namespace platform::realtime {
namespace {

// The numbers, 0 for `Null` to 8 for `Object`, are the bytes on the wire, so reordering the
// entries changes the format.
enum class Tag : char { Null, False, True, Integer, Float, Double, Text, Array, Object };

constexpr int kMaxPackedDepth = 8;
constexpr std::size_t kMaxPackedValues = 16384;

// Seven bits to a byte, lowest first, with the high bit set on all but the last: 300 becomes AC
// 02.
void AppendVarint(std::string& bytes, std::uint64_t value) {
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  bytes += static_cast<char>(value);
}

void AppendTagged(std::string& bytes, Tag tag, std::uint64_t number) {
  bytes += static_cast<char>(tag);
  AppendVarint(bytes, number);
}

template <class Bits>
void AppendFixed(std::string& bytes, Tag tag, Bits bits) {
  bytes += static_cast<char>(tag);
  for (std::size_t i = 0; i < sizeof bits; ++i) bytes += static_cast<char>(bits >> (8 * i));
}

void AppendReal(std::string& bytes, double value) {
  // The range is tested first, because casting a double beyond float's range is undefined. 0.5
  // survives the round trip and takes 5 bytes with its tag; 0.1 does not and takes 9.
  const bool fitsFloat =
      std::abs(value) <= std::numeric_limits<float>::max() && static_cast<float>(value) == value;
  if (fitsFloat) {
    AppendFixed(bytes, Tag::Float, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
  } else {
    AppendFixed(bytes, Tag::Double, std::bit_cast<std::uint64_t>(value));
  }
}

/// After the first fault it reads only zeros, so that callers need to check just once, at the end.
class PackedReader {
 public:
  explicit PackedReader(std::string_view bytes) : rest_(bytes) {}

  bool Failed() const { return failed_; }
  bool AtEnd() const { return rest_.empty(); }
  std::size_t Left() const { return rest_.size(); }

  Json Read(int depth) {
    // The count runs over the whole input, not per container, and the depth limit bounds the
    // recursion.
    if (depth > kMaxPackedDepth || ++count_ > kMaxPackedValues) return Fail();
    switch (static_cast<Tag>(Fixed(1))) {
      case Tag::Null:
        return {};
      case Tag::False:
        return false;
      case Tag::True:
        return true;
      case Tag::Integer:
        return Integer();
      case Tag::Float:
        return Real(std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4))));
      case Tag::Double:
        return Real(std::bit_cast<double>(Fixed(8)));
      case Tag::Text:
        return Take(Varint());
      case Tag::Array:
        return Array(depth);
      case Tag::Object:
        return Object(depth);
    }
    return Fail();
  }

 private:
  // Emptying `rest_` is what ends the loop in `UnpackAll`: `AtEnd` turns true.
  Json Fail() {
    failed_ = true;
    rest_ = {};
    return {};
  }

  std::string_view Take(std::uint64_t count) {
    if (count > rest_.size()) Fail();
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::uint64_t Fixed(std::size_t size) {
    std::uint64_t bits = 0;
    const std::string_view bytes = Take(size);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    return bits;
  }

  std::uint64_t Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint64_t byte = Fixed(1);
      value |= (byte & 0x7F) << shift;
      if (byte < 0x80) return value;
    }
    // Ten bytes carry 64 bits; a tenth that still has its high bit set is a fault.
    Fail();
    return 0;
  }

  Json Integer() {
    const std::uint64_t zigzag = Varint();
    // Undoes the zigzag of `AppendPacked`, which keeps small negative numbers short: -3 travels as
    // 5, and 5 gives 2 ^ ~0 = -3.
    return static_cast<std::int64_t>((zigzag >> 1) ^ (0 - (zigzag & 1)));
  }

  Json Real(double value) { return std::isfinite(value) ? Json(value) : Fail(); }

  Json Array(int depth) {
    Json::Array items;
    // The claimed length reserves no memory: each item takes at least a byte, so a false length
    // runs out of input and fails.
    for (std::uint64_t left = Varint(); left > 0 && !failed_; --left) items.push_back(Read(depth + 1));
    return items;
  }

  Json Object(int depth) {
    Json::Object members;
    for (std::uint64_t left = Varint(); left > 0 && !failed_; --left) {
      const std::string_view key = Take(Varint());
      members.emplace_back(key, Read(depth + 1));
    }
    Json::KeepLastOfEachKey(members);  // as in JSON text
    return members;
  }

  std::string_view rest_;
  std::size_t count_ = 0;
  bool failed_ = false;
};

}  // namespace

void AppendPacked(std::string& bytes, const Json& value) {
  if (value.IsInteger()) {
    const std::int64_t number = value.Integer();
    AppendTagged(bytes, Tag::Integer, (static_cast<std::uint64_t>(number) << 1) ^ (number >> 63));
  } else if (value.IsNumber()) {
    AppendReal(bytes, value.Number());
  } else if (value.IsString()) {
    AppendTagged(bytes, Tag::Text, value.String().size());
    bytes += value.String();
  } else if (value.IsArray()) {
    AppendTagged(bytes, Tag::Array, value.Items().size());
    for (const Json& item : value.Items()) AppendPacked(bytes, item);
  } else if (value.IsObject()) {
    AppendTagged(bytes, Tag::Object, value.Members().size());
    for (const auto& [key, member] : value.Members()) {
      AppendVarint(bytes, key.size());
      bytes += key;
      AppendPacked(bytes, member);
    }
  } else {
    bytes += static_cast<char>(value.IsNull() ? Tag::Null : value.Bool() ? Tag::True : Tag::False);
  }
}

std::size_t PackedSize(const Json& value) {
  std::string bytes;
  AppendPacked(bytes, value);
  return bytes.size();
}

std::optional<Json::Array> UnpackAll(std::string_view bytes, std::size_t* lastAt) {
  PackedReader reader(bytes);
  Json::Array values;
  while (!reader.AtEnd()) {
    // Overwritten for each value, so the last one stays; untouched when `bytes` is empty, which
    // gives an empty array rather than none.
    if (lastAt) *lastAt = bytes.size() - reader.Left();
    values.push_back(reader.Read(0));
  }
  if (reader.Failed()) return {};
  return values;
}

}  // namespace platform::realtime
