/*
 * Loads the atlas indexes into a map at construction and answers lookups from it. The map is not
 * changed afterwards, so sprite pointers handed out by Find stay good as long as the library
 * lives.
 */
#include "engine/ui/sprite_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/atlas_index.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace gh {

SpriteLibrary::SpriteLibrary(std::string assets) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(assets) / "atlases";
  // With the error code, a folder that cannot be opened yields no entries instead of an exception,
  // and the library stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".json") continue;
    std::string message;
    auto index = AtlasIndex::Load(entry.path(), message);
    if (!index) {
      WriteLog(LogLevel::Error, "SpriteLibrary: " + entry.path().string() + ": " + message);
      continue;
    }
    // The file name without its extension becomes the atlas name: ui.json is found as "ui".
    atlases_[entry.path().stem().string()] = AtlasDef::FromIndex(*index);
  }
}

const SpriteDef* SpriteLibrary::Find(std::string_view atlas, std::string_view name) const {
  auto it = atlases_.find(atlas);
  if (it != atlases_.end())
    for (const SpriteDef& sprite : it->second.sprites)
      if (sprite.name == name) return &sprite;
  std::string key = std::string(atlas) + "/" + std::string(name);
  // Remembering the atlas and name together keeps a repeated request from flooding the log.
  if (std::find(reported_.begin(), reported_.end(), key) == reported_.end()) {
    reported_.push_back(key);
    WriteLog(LogLevel::Warning, "SpriteLibrary: no sprite " + key);
  }
  return nullptr;
}

// Unlike Find, a miss here is neither logged nor remembered.
bool SpriteLibrary::Has(std::string_view atlas, std::string_view name) const {
  auto it = atlases_.find(atlas);
  return it != atlases_.end() && std::any_of(it->second.sprites.begin(), it->second.sprites.end(),
                                             [&](const SpriteDef& s) { return s.name == name; });
}

std::vector<std::string> SpriteLibrary::Names(std::string_view atlas, std::string_view prefix) const {
  std::vector<std::string> names;
  auto it = atlases_.find(atlas);
  if (it == atlases_.end()) return names;
  for (const SpriteDef& sprite : it->second.sprites)
    if (sprite.name.starts_with(prefix)) names.push_back(sprite.name);
  std::sort(names.begin(), names.end());
  return names;
}

void SpriteLibrary::Register(Renderer& renderer) {
  // Only the latest renderer is remembered; the HasAtlas check below covers one that comes back
  // after another.
  if (registered_ == &renderer) return;
  registered_ = &renderer;
  for (const auto& [name, atlas] : atlases_)
    if (!renderer.HasAtlas(name)) renderer.AddAtlas(name, atlas);
}

}  // namespace gh
