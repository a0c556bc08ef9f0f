/*
 * Measures and pictures the characters of one typeface with SDL_ttf. Advance measures at one fixed
 * size and returns ems, while Picture renders at the size asked for, and Render packs the ink into
 * texture pages where Reserve finds room. Both keep their results in a map that is emptied as a
 * whole when it grows past its limit. They share the open faces, whose size Faces::At switches as
 * needed.
 */
#include "platform/ui/text/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "platform/base/text.h"

namespace platform {
namespace {

// Widths come back in whole pixels, so a large size keeps the rounding small: a step is 1/512 em.
constexpr int kMeasureSize = 512;

constexpr int kPageSize = 512;
constexpr int kGlyphPadding = 1;
constexpr std::size_t kMaxCached = 8192;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace(const std::string& weight) {
  const std::string path = "/usr/share/fonts/opentype/inter/Inter-" + weight + ".otf";
  Face face(TTF_OpenFont(path.c_str(), kMeasureSize), &TTF_CloseFont);
  if (!face) throw std::runtime_error("cannot open " + path + " (package fonts-inter): " + TTF_GetError());
  TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
  return face;
}

std::uint64_t CacheKey(std::uint64_t first, std::uint64_t second, bool bold) {
  // The first value fills the upper half, the second sits above the lowest bit, and that bit is
  // the weight. For a bold A (65) before V (86), the lower half is 86 * 2 + 1 = 173. The second
  // value must stay below 2^31.
  return first << 32 | second << 1 | bold;
}

std::uint8_t Coverage(const SDL_Surface& surface, Vec2i at) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{at.y} * surface.pitch;
  // Blended surfaces have 32-bit pixels with alpha in the top byte. Reading whole words makes this
  // independent of byte order.
  return reinterpret_cast<const std::uint32_t*>(row)[at.x] >> 24;
}

}  // namespace

struct Font::Faces {
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  TTF_Font* At(int pixelSize, bool bold) {
    TTF_Font* face = weights[bold].get();
    // Set only when it differs, since changing the size makes SDL_ttf drop the glyphs it has
    // cached.
    if (std::exchange(sizes[bold], pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
    return face;
  }

  // Must stay above the faces: members are built in order and destroyed in reverse, so the library
  // starts before a face opens and quits after the faces close.
  Library library;
  Face weights[2] = {OpenFace("Medium"), OpenFace("Bold")};
  int sizes[2] = {kMeasureSize, kMeasureSize};
};

Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

float Font::Advance(char32_t character, char32_t next, bool bold) {
  if (advances_.size() > kMaxCached) advances_.clear();
  const auto [entry, added] = advances_.try_emplace(CacheKey(character, next, bold));
  if (added) {
    // Only whole texts are kerned, and their width is that of their ink: hence the bars on both sides.
    const auto width = [&](std::u32string characters) {
      // A zero stands for "no next character"; left in, it would end the C string early.
      std::erase(characters, 0);
      int pixels = 0;
      TTF_SizeUTF8(faces_->At(kMeasureSize, bold), ("|" + EncodeUtf8(characters) + "|").c_str(), &pixels,
                   nullptr);
      return pixels;
    };
    // The bars and the next character cancel out, leaving this character's step with its kerning.
    // Widths of 700 and 380 pixels give 320 / 512 = 0.625 em.
    entry->second = static_cast<float>(std::max(width({character, next}) - width({next}), 0)) / kMeasureSize;
  }
  return entry->second;
}

const Font::Glyph& Font::Picture(char32_t character, int pixelSize, bool bold) {
  // Emptied before the lookup, so the reference returned now is valid, but one from an earlier
  // call may not be. Pages live on while anyone holds them.
  if (glyphs_.size() > kMaxCached) glyphs_.clear();
  const auto [entry, added] = glyphs_.try_emplace(CacheKey(character, pixelSize, bold));
  if (added) entry->second = Render(character, pixelSize, bold);
  return entry->second;
}

Font::Glyph Font::Render(char32_t character, int pixelSize, bool bold) {
  TTF_Font* face = faces_->At(pixelSize, bold);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), &SDL_FreeSurface);
  if (!surface) return {};

  // The ink's bounds start inside out. A picture without ink leaves `high` at -1 and is returned
  // as a blank below.
  Vec2i low{surface->w, surface->h};
  Vec2i high{-1};
  for (Vec2i at; at.y < surface->h; ++at.y) {
    for (at.x = 0; at.x < surface->w; ++at.x) {
      if (Coverage(*surface, at) == 0) continue;
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
  }
  const Vec2i size = high - low + 1 + 2 * kGlyphPadding;
  if (high.x < 0 || std::max(size.x, size.y) > kPageSize) return {};

  // Has to come before page_ is used, since it may put a new page there.
  const Vec2i corner = Reserve(size);
  std::vector<std::uint8_t>& pixels = page_->EditPixels();
  for (Vec2i at = low; at.y <= high.y; ++at.y) {
    for (at.x = low.x; at.x <= high.x; ++at.x) {
      const Vec2i to = corner + kGlyphPadding + at - low;
      std::uint8_t* pixel = &pixels[std::size_t{4} * (to.y * kPageSize + to.x)];
      // White with the coverage as alpha, so that the colour comes from whoever paints it.
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = Coverage(*surface, at);
    }
  }
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  // The surface's top row is the font's ascent above the baseline, or the glyph's top if that is
  // higher. With an ascent of 30 and the lowest ink in row 29, the offset is 0, right on the
  // baseline. The padding is then taken off both axes.
  const Vec2i offset{low.x + std::min(left, 0), std::max(TTF_FontAscent(face), top) - high.y - 1};
  return {page_, {corner, size}, offset - kGlyphPadding};
}

Vec2i Font::Reserve(Vec2i size) {
  // Glyphs are set side by side in rows. A full row moves the cursor down by the tallest glyph in
  // it; a full page is replaced, while glyphs already on it keep it alive.
  if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (!page_ || cursor_.y + size.y > kPageSize) {
    page_ = std::make_shared<Texture>(Vec2i(kPageSize));
    cursor_ = {};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

}  // namespace platform
