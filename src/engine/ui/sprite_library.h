// Every baked atlas of the game, read once from the asset folder's indexes: sprites by atlas and name, with their
// size, pivot and slices, for widgets to size themselves and for the renderer to draw. No picture is loaded here.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas_def.h"
#include "engine/scene/component.h"

namespace gh {

class Renderer;

class SpriteLibrary : public Component {
 public:
  // Reads every index in <assets>/atlases; a broken one is logged and skipped.
  explicit SpriteLibrary(std::string assets);

  // The sprite, or null; a miss is logged once per name.
  const SpriteDef* Find(std::string_view atlas, std::string_view name) const;
  bool Has(std::string_view atlas, std::string_view name) const;
  // Names of the atlas's sprites that start with the prefix, sorted as text.
  std::vector<std::string> Names(std::string_view atlas, std::string_view prefix = {}) const;
  const std::map<std::string, AtlasDef, std::less<>>& atlases() const { return atlases_; }
  // Hands the atlases to a renderer that has not got them yet.
  void Register(Renderer& renderer);

 private:
  std::map<std::string, AtlasDef, std::less<>> atlases_;
  mutable std::vector<std::string> reported_;
  const Renderer* registered_ = nullptr;
};

}  // namespace gh
