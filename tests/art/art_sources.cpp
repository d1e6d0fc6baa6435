#include "art/art_sources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bake/files.h"
#include "bake/svg_source.h"

namespace gh {

SpriteNames BakedNames() {
  SpriteNames names;
  const std::filesystem::path art = GH_ART_SOURCES;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string atlas = std::filesystem::relative(entry.path(), art).begin()->string();
    std::string error;
    auto text = bake::ReadFile(entry.path());
    auto source = text ? bake::SvgSource::Parse(*text, entry.path().stem().string(), error) : std::nullopt;
    EXPECT_TRUE(source) << entry.path() << ": " << error;
    if (!source) continue;
    for (const auto& sprite : source->Sprites()) names[atlas].insert(sprite.name);
    if (!source->Icon().empty()) names["ui"].insert(source->Icon());
  }
  return names;
}

bool Has(const std::set<std::string>& atlas, const std::string& name) {
  return atlas.contains(name) || atlas.contains(name + "00");
}

}  // namespace gh
