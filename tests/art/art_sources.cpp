/*
 * Walks the SVG files below the art folder, parses each with the baker's own parser and hands
 * every resulting name to a visitor. The two collectors differ only in what they keep: one the
 * names of each atlas, the other also the files behind each name.
 */
#include "art/art_sources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bake/files.h"
#include "bake/svg_source.h"

namespace gh {

namespace {

// Calls back with the atlas, the source's path below the art folder and each sprite and icon name it makes.
template <class Visit>
void ForEachSourceName(Visit visit) {
  const std::filesystem::path art = GH_ART_SOURCES;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    const std::filesystem::path relative = std::filesystem::relative(entry.path(), art);
    // The first folder of the relative path is the atlas: "ui/shop/Coin.svg" belongs to "ui".
    const std::string atlas = relative.begin()->string();
    std::string error;
    auto text = bake::ReadFile(entry.path());
    auto source = text ? bake::SvgSource::Parse(*text, entry.path().stem().string(), error) : std::nullopt;
    // A file that cannot be read or parsed fails the running test but does not stop the walk, so
    // the remaining files are still collected.
    EXPECT_TRUE(source) << entry.path() << ": " << error;
    if (!source) continue;
    for (const auto& sprite : source->Sprites()) visit(atlas, relative.string(), sprite.name);
    if (!source->Icon().empty()) visit(std::string("ui"), relative.string(), source->Icon());
    for (const std::string& alias : source->IconAliases()) visit(std::string("ui"), relative.string(), alias);
  }
}

}  // namespace

SpriteNames BakedNames() {
  SpriteNames names;
  ForEachSourceName(
      [&](const std::string& atlas, const std::string&, const std::string& name) { names[atlas].insert(name); });
  return names;
}

std::map<std::string, std::map<std::string, std::set<std::string>>> SpriteOrigins() {
  std::map<std::string, std::map<std::string, std::set<std::string>>> origins;
  ForEachSourceName([&](const std::string& atlas, const std::string& file, const std::string& name) {
    // A set of files, so a name that one file makes twice still counts as one origin.
    origins[atlas][name].insert(file);
  });
  return origins;
}

bool Has(const std::set<std::string>& atlas, const std::string& name) {
  return atlas.contains(name) || atlas.contains(name + "00");
}

}  // namespace gh
