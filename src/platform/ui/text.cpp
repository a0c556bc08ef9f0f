/*
 * Takes a label from its string to painted characters. Shaped reads the markup and measures it,
 * Fitted copies that layout and finds the size and lines for a box, and ForEachCell turns the
 * result into cells for Draw and CharacterRects. Both results are cached in mutable members and
 * rebuilt when their inputs differ. ContentWidth and ContentHeight wrap the shared shaped layout
 * anew, so its lines belong to whoever wrapped last; the fitted copy is not affected.
 */
#include "platform/ui/text.h"

#include <cfloat>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text/font.h"

namespace platform {
namespace {

constexpr int kMaxGlyphPixels = 240;

void PaintCharacter(const Placement& placement, DrawList& list, const StyledCharacter& character, Rect cell,
                    Color color) {
  // The cell is one line high, so this recovers the font size: a cell of 24.2 gives 20.
  const float size = cell.size.y / Font::kLineHeight;
  const int pixels = glm::clamp(RoundToInt(size * placement.density), 1, kMaxGlyphPixels);
  // Converts picture pixels to the object's units. Size 20 at density 2 takes a picture of 40
  // pixels and a unit of 0.5; size 300 at density 1 is held at 240 pixels and stretched by 1.25.
  const float unit = size / static_cast<float>(pixels);
  Vec2 pen{cell.min.x, cell.Max().y - Font::kAscent * size};
  if (placement.rotation == 0 && placement.scale.y == placement.density) {
    pen.y = placement.ToLocal(glm::round(placement.ToScreen(pen))).y;  // A baseline between pixels blurs.
  }

  // Line breaks have cells too and are looked up as blanks. The reference points into the font's
  // cache, which a later Picture call may clear.
  const Font::Glyph& glyph = Slot<Font>().Picture(std::max(character.code, U' '), pixels, character.bold);
  if (glyph.page) {
    const Rect rect{pen + glyph.offset * unit, glyph.region.size * unit};
    placement.Paint(
        list, {.rect = rect, .top = color, .bottom = color, .texture = glyph.page, .region = glyph.region});
  }
  if (character.struck) {
    // The stroke spans the whole cell, so those of neighbours join into one line, and blanks are
    // struck as well.
    const Rect stroke{{cell.min.x, pen.y + size * 0.3f}, {cell.size.x, size * 0.1f}};
    placement.Paint(list, {.rect = stroke, .top = color, .bottom = color});
  }
}

}  // namespace

VELTO_COMPONENT(Text);

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("size", &Text::size)
      .Field("minSize", &Text::minSize)
      .Field("bold", &Text::bold)
      .Field("rich", &Text::rich)
      .Field("wrap", &Text::wrap)
      .Field("align", &Text::align)
      .Field("valign", &Text::valign)
      .Field("shadow", &Text::shadow)
      .Method(
          "SetText", +[](Text& label, const std::string& text) { label.text = text; })
      .Method(
          "SetText", +[](Text& label, int number) { label.text = std::to_string(number); });
}

std::string Text::PlainText() const {
  std::u32string plain;
  // Goes through the shaped characters, not the fitted ones, so what an ellipsis cut off is still
  // included.
  for (const StyledCharacter& character : Shaped().characters) plain += character.code;
  return EncodeUtf8(plain);
}

TextLayout& Text::Shaped() const {
  if (shapedFrom_ != std::tie(text, rich, bold)) {
    shapedFrom_ = {text, rich, bold};
    shaped_ = TextLayout(ReadMarkup(text, rich), bold);
    // Fitted compares only the box, the sizes and the wrapping, so it has to be told that the
    // characters changed.
    fittedFrom_.reset();
  }
  return shaped_;
}

float Text::ContentWidth() const {
  Shaped().Wrap(FLT_MAX);
  return shaped_.Width() * size;
}

float Text::ContentHeight(float width) const {
  // Layouts measure in ems: a width of 220 at size 22 leaves 10 ems per line.
  Shaped().Wrap(wrap ? width / size : FLT_MAX);
  return static_cast<float>(shaped_.lines.size()) * Font::kLineHeight * size;
}

const Text::FittedText& Text::Fitted(Vec2 box) const {
  // Shaped goes first because it may reset fittedFrom_, which is compared and replaced just below.
  const TextLayout& shaped = Shaped();
  const std::tuple inputs{box, size.Get(), minSize.Get(), wrap.Get()};
  if (std::exchange(fittedFrom_, inputs) == inputs) return fitted_;

  fitted_ = {shaped, size};
  for (TextLayout& layout = fitted_.layout;; fitted_.size -= 1) {
    const Vec2 room = box / fitted_.size;
    // A line may lack up to a fifth of its height. A box 50 high at size 22 has room for 1.88
    // lines, which with 0.2 added makes 2. One line is granted however low the box is.
    const auto maxLines = static_cast<std::size_t>(std::max(room.y / Font::kLineHeight + 0.2f, 1.0f));
    const bool wordsWhole = layout.Wrap(wrap && maxLines > 1 ? room.x : FLT_MAX);
    const bool fits =
        wordsWhole && layout.lines.size() <= maxLines && layout.Width() <= room.x + 0.01f && room.y >= 1;
    // Shrinking goes in steps of 1 and ends before it would pass minSize: from 22 with a minimum
    // of 20.5, it tries 22 and 21, then cuts at 21. Without a minimum, the text is cut at its full
    // size. Cut leaves a layout that fits as it is.
    if (fits || minSize <= 0 || fitted_.size - 1 < minSize) {
      layout.Cut(room.x, maxLines);
      return fitted_;
    }
  }
}

template <class Visit>
Vec2 Text::ForEachCell(const Rect& box, Visit visit) const {
  const auto& [layout, em] = Fitted(box.size);
  const float lineHeight = Font::kLineHeight * em;
  const float spare = box.size.y - static_cast<float>(layout.lines.size()) * lineHeight;
  // The enumerators serve as numbers, here and for `align` below: 0, 1 and 2 halved give the share
  // of spare room that goes before the text. Reordering either enum would move labels. With 60
  // spare, middle starts 30 below the top.
  Vec2 pen{0, box.Max().y - spare * static_cast<float>(valign) / 2};
  for (const TextLayout::Line& line : layout.lines) {
    pen = {box.min.x + (box.size.x - line.width * em) * static_cast<float>(align) / 2, pen.y - lineHeight};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      visit(layout.characters[i], Rect{pen, {layout.advances[i] * em, lineHeight}});
      pen.x += layout.advances[i] * em;
    }
  }
  return pen;
}

std::vector<Rect> Text::CharacterRects() const {
  std::vector<Rect> cells;
  const Vec2 end =
      ForEachCell(Area().Box(), [&](const StyledCharacter&, const Rect& cell) { cells.push_back(cell); });
  // The size in fitted_ is current because ForEachCell has just fitted the same box. An empty
  // label yields this cell alone, since wrapping makes one empty line even then.
  cells.push_back({end, {0, Font::kLineHeight * fitted_.size}});
  return cells;
}

void Text::Draw(const Placement& placement, DrawList& list) const {
  if (Blank() || placement.Shown().Empty()) return;
  // All shadows are painted before the first letter, so that none falls on a neighbouring letter.
  if (shadow.a > 0) {
    ForEachCell(placement.box, [&](const StyledCharacter& character, Rect cell) {
      cell.min.y -= std::max(cell.size.y * 0.05f, 1.0f);
      PaintCharacter(placement, list, character, cell, shadow.WithAlpha(shadow.a * color.a));
    });
  }
  ForEachCell(placement.box, [&](const StyledCharacter& character, const Rect& cell) {
    PaintCharacter(placement, list, character, cell, character.color.value_or(color));
  });
}

}  // namespace platform
