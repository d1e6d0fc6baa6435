/*
 * Turns a picture file into a centred or custom-pivot sprite covering the whole image; a missing
 * or unreadable file yields nothing.
 */
#include "presentation/animation/tt_sprite_loader.h"

#include <filesystem>

#include "engine/render/image_file.h"
#include "presentation/animation/texture_util.h"

namespace gh {

std::optional<LoadedSprite> TTSpriteLoader::FromFile(const std::string& filePath) {
  return FromFile(filePath, 1, {0.5f, 0.5f});
}

std::optional<LoadedSprite> TTSpriteLoader::FromFile(const std::string& filePath, float fPixelsPerUnit, Vec2 v2Pivot) {
  std::optional<LoadedTexture> texture = LoadTexture(filePath);
  if (!texture) return std::nullopt;
  // Done here and not in LoadTexture, whose direct callers get the colours as loaded.
  TextureUtil::PremultiplyAlpha(texture->image);
  LoadedSprite sprite;
  sprite.name = std::filesystem::path(filePath).stem().string();
  // The size is read before the texture is moved into the sprite on the next line.
  sprite.rect = {0, 0, static_cast<float>(texture->image.width), static_cast<float>(texture->image.height)};
  sprite.texture = std::move(*texture);
  sprite.pivot = v2Pivot;
  sprite.pixelsPerUnit = fPixelsPerUnit;
  return sprite;
}

std::optional<LoadedTexture> TTSpriteLoader::LoadTexture(const std::string& filePath) {
  std::error_code error;
  // The error_code overload reports a bad path as false instead of throwing.
  if (!std::filesystem::is_regular_file(filePath, error)) return std::nullopt;
  std::optional<Image> image = ImageFile::Load(filePath);
  if (!image) return std::nullopt;
  return LoadedTexture{.image = std::move(*image)};
}

}  // namespace gh
