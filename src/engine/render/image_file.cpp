/*
 * Moves pictures between image files and tightly packed RGBA memory by way of temporary SDL
 * surfaces. Failure comes back as false or an empty optional; loading logs nothing and leaves the
 * reason to SDL_GetError.
 */
#include "engine/render/image_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/base/log.h"

namespace gh {

bool ImageFile::SavePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) return false;
  // The surface borrows the image's pixels, so the image must outlive it, and freeing the surface
  // leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) WriteLog(LogLevel::Error, fmt::format("Cannot save \"{}\": {}", path, SDL_GetError()));
  if (surface) SDL_FreeSurface(surface);
  return saved;
}

void ImageFile::ReadyForThreads() { IMG_Init(IMG_INIT_PNG); }

std::optional<Image> ImageFile::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  // The baked pages decode as RGBA already; only another format is converted.
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak the loaded surface.
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
  }
  Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  // Copied row by row because a surface's pitch may exceed width * 4, while Image has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace gh
