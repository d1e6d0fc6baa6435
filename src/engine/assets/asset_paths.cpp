/*
 * Picks the assets folder by trying fixed places around the program's folder in order, then builds
 * file paths under it from bare names without extension.
 */
#include "engine/assets/asset_paths.h"

#include <string>
#include <system_error>

namespace gh {

std::optional<AssetPaths> AssetPaths::Find(const std::filesystem::path& programFolder) {
  const std::filesystem::path candidates[] = {
      programFolder / "assets",
      programFolder / ".." / "assets",
      programFolder / ".." / "share" / "glimmerhoard" / "assets",
  };
  for (const auto& candidate : candidates) {
    std::error_code error;
    // The error code overload makes a folder that is absent or unreadable count as not found
    // instead of throwing. Normalising turns build/tests/../assets into build/assets.
    if (std::filesystem::is_directory(candidate / "atlases", error)) return AssetPaths(candidate.lexically_normal());
  }
  return std::nullopt;
}

std::filesystem::path AssetPaths::Atlas(std::string_view atlas) const {
  return _root / "atlases" / (std::string(atlas) + ".json");
}

std::filesystem::path AssetPaths::Music(std::string_view name) const {
  return _root / "music" / (std::string(name) + ".ogg");
}

std::filesystem::path AssetPaths::Sound(std::string_view name) const {
  return _root / "sounds" / (std::string(name) + ".ogg");
}

}  // namespace gh
