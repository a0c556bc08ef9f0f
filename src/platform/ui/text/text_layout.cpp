/*
 * Measures styled characters once, in the constructor, and breaks them into lines as index ranges.
 * Wrap rebuilds the lines from scratch and can be repeated for other widths. Cut needs those lines
 * and overwrites characters, so it comes last, on a copy if the full text is still wanted.
 */
#include "platform/ui/text/text_layout.h"

#include <numeric>

#include "platform/scene/app.h"
#include "platform/ui/text/font.h"

namespace platform {
namespace {

// A box that was sized to its text must hold it, whatever rounding happened on the way.
constexpr float kWidthSlack = 0.01f;

}  // namespace

TextLayout::TextLayout(std::vector<StyledCharacter> styled, bool bold) : characters(std::move(styled)) {
  for (std::size_t i = 0; i < characters.size(); ++i) {
    StyledCharacter& character = characters[i];
    character.bold |= bold;
    // There is no kerning across a line break: the character before it is measured as if it were
    // the last.
    const char32_t next =
        i + 1 < characters.size() && characters[i + 1].code != U'\n' ? characters[i + 1].code : 0;
    advances.push_back(character.code == U'\n' ? 0
                                               : Slot<Font>().Advance(character.code, next, character.bold));
  }
}

TextLayout::Line TextLayout::Measured(std::size_t begin, std::size_t end) const {
  std::size_t inkEnd = end;
  while (inkEnd > begin && characters[inkEnd - 1].code <= U' ') --inkEnd;
  return {begin, end, std::accumulate(advances.begin() + begin, advances.begin() + inkEnd, 0.0f)};
}

bool TextLayout::Wrap(float maxWidth) {
  lines.clear();
  bool wordsWhole = true;
  std::size_t begin = 0;
  std::size_t wordBegin = 0;
  float width = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    width += advances[i];
    if (code <= U' ') wordBegin = i + 1;
    // Blanks may hang over the edge without causing a break. Requiring `i > begin` gives each line
    // at least one character, however narrow the room.
    if (code == U'\n' || (code != U' ' && i > begin && width > maxWidth + kWidthSlack)) {
      wordsWhole &= wordBegin > begin;
      // With advances of 1 and room for 4, "to be" overflows at "e": the line ends after the blank
      // at index 3, with width 2, and "be" starts the next. A word that began the line is split at
      // `i` instead.
      const std::size_t end = wordBegin > begin ? wordBegin : i;
      lines.push_back(Measured(begin, end));
      begin = end;
      width = Measured(begin, i + 1).width;
    }
  }
  // Added even when empty, so there is at least one line, and a final line break opens another.
  lines.push_back(Measured(begin, characters.size()));
  return wordsWhole;
}

void TextLayout::Cut(float maxWidth, std::size_t maxLines) {
  const bool tooMany = lines.size() > maxLines;
  if (tooMany) lines.resize(maxLines);
  for (Line& line : lines) {
    // A line that fits is left alone, unless it is the last one kept and lines after it were
    // dropped.
    if (line.begin == line.end ||
        (line.width <= maxWidth + kWidthSlack && !(tooMany && &line == &lines.back())))
      continue;
    const float ellipsis = Slot<Font>().Advance(U'…', 0, characters[line.begin].bold);
    // Ends on the character that becomes the ellipsis. With advances of 0.5, an ellipsis of 0.75
    // and room for 2, two characters stay and the third is replaced, for a width of 1.75.
    std::size_t last = line.begin;
    for (float width = ellipsis; last + 1 < line.end && (width += advances[last]) <= maxWidth;) ++last;
    characters[last].code = U'…';
    advances[last] = ellipsis;
    line = Measured(line.begin, last + 1);
  }
}

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

}  // namespace platform
