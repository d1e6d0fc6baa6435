/*
 * Writes atlas indexes and the bake manifest as JSON text, and reads the manifest back. One
 * builder shapes an index the same way on its own and inside a group's record, which is why Load
 * can hand that part to AtlasIndex::Parse. Without a version string the whole manifest reads as
 * empty; otherwise a group whose sprites do not parse is left out alone.
 */
#include "bake/manifest.h"

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace gh::bake {
namespace {

using nlohmann::json;

json IndexJson(const AtlasIndex& index) {
  json pages = json::array();
  for (const AtlasPage& page : index.pages)
    pages.push_back({{"file", page.file}, {"width", page.width}, {"height", page.height}});
  json sprites = json::object();
  for (const auto& [name, s] : index.sprites) {
    // A braced list becomes an object only if each element is a pair led by a string, so `size`
    // and `pivot`, two numbers each, become arrays.
    json sprite = {{"page", s.page},
                   {"x", s.x},
                   {"y", s.y},
                   {"w", s.w},
                   {"h", s.h},
                   {"unit", s.unit == AtlasUnit::Room ? "room" : "interface"},
                   {"pixelsPerUnit", s.pixelsPerUnit},
                   {"size", {s.width, s.height}},
                   {"pivot", {s.pivotX, s.pivotY}}};
    if (s.HasSlices()) sprite["slices"] = {s.sliceLeft, s.sliceTop, s.sliceRight, s.sliceBottom};
    sprites[name] = std::move(sprite);
  }
  json animations = json::object();
  for (const auto& [name, frames] : index.animations) animations[name] = frames;
  return {{"atlas", index.name},
          {"premultiplied", index.premultiplied},
          {"pages", std::move(pages)},
          {"sprites", std::move(sprites)},
          {"animations", std::move(animations)}};
}

// Serves both `sources` and `origins`. Anything but an object gives an empty map, and values that
// are not strings are dropped: {"a": "x", "b": 3} keeps only a.
SourceHashes Hashes(const json& object) {
  SourceHashes hashes;
  if (object.is_object())
    for (const auto& [file, hash] : object.items())
      if (hash.is_string()) hashes[file] = hash.get<std::string>();
  return hashes;
}

}  // namespace

std::string IndexText(const AtlasIndex& index) { return IndexJson(index).dump(1) + "\n"; }

Manifest Manifest::Load(const std::filesystem::path& file) {
  Manifest manifest;
  auto text = ReadFile(file);
  if (!text) return manifest;
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  json root = json::parse(*text, nullptr, false);
  if (!root.is_object() || !root.contains("version") || !root["version"].is_string()) return manifest;
  manifest.version = root["version"].get<std::string>();
  if (root.contains("groups") && root["groups"].is_object()) {
    for (const auto& [key, value] : root["groups"].items()) {
      if (!value.is_object() || !value.contains("sprites")) continue;
      std::string error;
      auto sprites = AtlasIndex::Parse(value["sprites"].dump(), error);
      if (!sprites) continue;  // a damaged record only means that group is drawn again
      // Created only after the sprites have parsed, since groups[key] any earlier would leave an
      // empty record for a damaged group.
      GroupRecord& record = manifest.groups[key];
      record.sources = Hashes(value.value("sources", json::object()));
      record.sprites = std::move(*sprites);
      record.origins = Hashes(value.value("origins", json::object()));
    }
  }
  if (root.contains("audio") && root["audio"].is_object()) {
    for (const auto& [key, value] : root["audio"].items()) {
      if (!value.is_object() || !value.value("hash", json()).is_string() || !value.value("output", json()).is_string())
        continue;
      manifest.audio[key] = {value["hash"].get<std::string>(), value["output"].get<std::string>()};
    }
  }
  return manifest;
}

// The keys must match those Load looks up, or it skips the records silently.
std::string Manifest::Text() const {
  json groupsJson = json::object();
  for (const auto& [key, record] : groups)
    groupsJson[key] = {
        {"sources", record.sources}, {"sprites", IndexJson(record.sprites)}, {"origins", record.origins}};
  json audioJson = json::object();
  for (const auto& [key, record] : audio) audioJson[key] = {{"hash", record.hash}, {"output", record.output}};
  return json{{"version", version}, {"groups", std::move(groupsJson)}, {"audio", std::move(audioJson)}}.dump(1) + "\n";
}

}  // namespace gh::bake
