// Where the baked assets are: build/assets beside the game while it is developed, or the share folder it was
// installed with. Everything the game loads from disk is named through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace gh {

class AssetPaths {
 public:
  explicit AssetPaths(std::filesystem::path root) : _root(std::move(root)) {}

  // The first folder of baked assets found from the folder the running program lies in: assets/ beside it (the
  // game in build/), assets/ one up (the test programs in build/tests/), then ../share/glimmerhoard/assets (an
  // installed game in bin/). Nothing when none holds baked atlases.
  static std::optional<AssetPaths> Find(const std::filesystem::path& programFolder);

  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path Atlas(std::string_view atlas) const;  // its index; the pages lie beside it
  std::filesystem::path Music(std::string_view name) const;
  std::filesystem::path Sound(std::string_view name) const;

 private:
  std::filesystem::path _root;
};

}  // namespace gh
