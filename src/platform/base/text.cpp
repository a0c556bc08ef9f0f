/*
 * Helpers for UTF-8 text. Splitting, joining, replacing and trimming work on bytes, while a change
 * of case decodes to code points, shifts them by table and encodes again. CompareText builds on
 * that lowering.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

struct CaseRange {
  char32_t firstUpper, lastUpper, toLower;
};
constexpr CaseRange kCaseRanges[] = {{U'A', U'Z', 32}, {U'А', U'Я', 32}, {U'Ѐ', U'Џ', 80}};

std::string ChangeCase(std::string_view text, bool lower) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& c : characters) {
    for (const auto& [first, last, shift] : kCaseRanges) {
      // Raising first tries the shifted character and keeps it only if it lands among the
      // capitals: 'a' is 97, and 65 is 'A'. Values below the shift wrap round to huge ones and
      // match no range.
      const char32_t upper = lower ? c : c - shift;
      if (upper < first || upper > last) continue;
      c = lower ? c + shift : upper;
      break;
    }
  }
  return EncodeUtf8(characters);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // For the last piece `end` is npos, and npos + 1 wraps to 0, so the final step removes nothing
  // before the loop stops.
  for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match, so a replacement that contains `from` is not replaced
  // again. An empty `from` leaves the text as it is.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(0, 0)
                            : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ChangeCase(text, true); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, false); }

int CompareText(std::string_view a, std::string_view b) {
  const int order = ToLower(a).compare(ToLower(b));
  // The operands are swapped because capitals have the smaller byte values: "a" must come before
  // "A".
  return order != 0 ? order : b.compare(a);
}

std::u32string DecodeUtf8(std::string_view text) {
  // Indexed by sequence length: a code point below the entry was written with more bytes than it
  // needs and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Counts the leading one bits: 0 for ASCII, 2 to 4 for the start of a sequence, 1 for a stray
    // continuation byte.
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(ones, 1);
    bool valid = ones != 1 && ones <= 4 && length <= text.size();
    char32_t c = lead & (0x7Fu >> ones);
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = (text[i] & 0xC0) == 0x80;
      c = c << 6 | (text[i] & 0x3F);
    }
    valid = valid && c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    characters += valid ? c : U'\uFFFD';
    // Skipping a single bad byte lets decoding recover at the next good one. A three-byte
    // character cut to two gives two U+FFFD.
    text.remove_prefix(valid ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t c : characters) {
    int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    // U+20AC has two following bytes, so its lead is 0xE0 | 2, and 0x82 and 0xAC come after it.
    text += static_cast<char>(kLeads[following] | c >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
  }
  return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace platform
