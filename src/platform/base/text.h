#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Every text in the program is UTF-8.
namespace platform {

/// Keeps empty pieces: "" gives one, "a;" gives two.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string ToLower(std::string_view text);  ///< Latin and Cyrillic.
std::string ToUpper(std::string_view text);

/// Dictionary order: letter case only breaks ties, lower case first. Negative, zero or positive.
int CompareText(std::string_view a, std::string_view b);

std::u32string DecodeUtf8(std::string_view text);  ///< A bad byte becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view characters);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace platform
