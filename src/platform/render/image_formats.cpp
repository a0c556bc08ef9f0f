/*
 * Converts textures to PNG and back and rasterises SVG, by way of SDL_image. Both readers pass
 * their surface through TakeSurface and answer with none on failure, whereas EncodePng throws.
 */
#include "platform/render/image_formats.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using OwnedStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
OwnedStream StreamOf(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Texture> TakeSurface(SDL_Surface* loaded) {
  // Takes ownership before anything can return, so the surface is freed on each path.
  const OwnedSurface original(loaded, SDL_FreeSurface);
  if (!original) return {};
  const OwnedSurface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return {};
  Texture texture({rgba->w, rgba->h});
  // The copy goes by rows because a surface's pitch may exceed the width times 4, while the
  // texture's rows are packed.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, texture.EditPixels().data(), rgba->w * 4);
  return texture;
}

}  // namespace

std::string EncodePng(const Texture& texture) {
  const Vec2i size = texture.Size();
  // The surface borrows the texture's pixels instead of copying them; SDL merely wants a pointer
  // that is not const.
  const OwnedSurface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()), size.x, size.y,
                                         32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Room for a picture that does not compress at all.
  std::string bytes(texture.Pixels().size() * 2 + 1024, '\0');
  const OwnedStream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
  }
  // The 0 passed to the encoder left the stream open, so its position now tells how many bytes
  // were written.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

std::optional<Texture> DecodePng(std::string_view bytes) {
  const OwnedStream stream = StreamOf(bytes);
  return stream ? TakeSurface(IMG_LoadPNG_RW(stream.get())) : std::nullopt;
}

std::optional<Texture> DrawSvg(std::string_view text, Vec2i size) {
  const OwnedStream stream = StreamOf(text);
  return stream ? TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : std::nullopt;
}

}  // namespace platform
