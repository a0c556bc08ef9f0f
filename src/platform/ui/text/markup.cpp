/*
 * Turns a UTF-8 string into styled characters in a single pass, with OpenTags holding the colours
 * and bold tags in force. Tags that it does not accept stay in the text as written.
 */
#include "platform/ui/text/markup.h"

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr char32_t kLongStroke = U'\u0336';

struct OpenTags {
  std::vector<Color> colors;
  int bold = 0;

  /// False when it is no tag of ours.
  bool Apply(const std::string& tag) {
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = Color::Parse(Replace(tag.substr(6), "\"", ""));
      if (color) colors.push_back(*color);
      return color.has_value();
    }
    // An end tag with nothing to close is refused, and so shows up as text; the same goes for bold
    // below.
    if ((tag == "/color" || tag == "/Color") && !colors.empty()) {
      colors.pop_back();
      return true;
    }
    const int change = tag == "b" ? 1 : tag == "/b" && bold > 0 ? -1 : 0;
    bold += change;
    return change != 0;
  }
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool rich) {
  const std::u32string decoded = DecodeUtf8(text);
  std::vector<StyledCharacter> characters;
  OpenTags open;
  for (std::u32string_view rest = decoded; !rest.empty(); rest.remove_prefix(1)) {
    char32_t code = rest[0];
    if (rich && code == U'<') {
      const std::size_t end = rest.find(U'>');
      if (end != rest.npos && open.Apply(EncodeUtf8(rest.substr(1, end - 1)))) {
        // Stops at the ">", which the loop's own step then removes. The entities below likewise
        // leave their last character to it.
        rest.remove_prefix(end);
        continue;
      }
    } else if (rich && rest.starts_with(U"&lt;")) {
      // Replaced after the test for tags, so an escaped "<" cannot open one.
      code = U'<';
      rest.remove_prefix(3);
    } else if (rich && rest.starts_with(U"&amp;")) {
      rest.remove_prefix(4);
    }

    if (code == kLongStroke) {
      // The mark applies to the character before it; at the very start, it is dropped.
      if (!characters.empty()) characters.back().struck = true;
    } else {
      // Control codes become blanks, except for line breaks, which the layout needs.
      characters.push_back({.code = code < U' ' && code != U'\n' ? U' ' : code, .bold = open.bold > 0});
      if (!open.colors.empty()) characters.back().color = open.colors.back();
    }
  }
  return characters;
}

// "&" has to go first; otherwise the one in a fresh "&lt;" would be escaped again.
std::string EscapeMarkup(std::string_view text) { return Replace(Replace(text, "&", "&amp;"), "<", "&lt;"); }

}  // namespace platform
