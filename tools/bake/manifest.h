// What the last bake made from which sources, kept in the output folder so the next bake redoes only what changed.
// Each page group keeps its sprites, so an atlas index can be written again without drawing anything.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/atlas_index.h"

namespace gh::bake {

using SourceHashes = std::map<std::string, std::string>;  // source file (from the assets folder) -> fingerprint

struct GroupRecord {
  SourceHashes sources;
  AtlasIndex sprites;                          // page files relative to the atlases folder
  std::map<std::string, std::string> origins;  // sprite -> the source that draws it, for a clear duplicate error
};

struct AudioRecord {
  std::string hash;
  std::string output;  // relative to the output folder
};

struct Manifest {
  std::string version;
  std::map<std::string, GroupRecord> groups;
  std::map<std::string, AudioRecord> audio;

  // A missing or unreadable manifest is an empty one, which makes the bake start from scratch.
  static Manifest Load(const std::filesystem::path& file);
  std::string Text() const;
};

// The text of an atlas index, as the engine reads it.
std::string IndexText(const AtlasIndex& index);

}  // namespace gh::bake
