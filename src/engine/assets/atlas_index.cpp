/*
 * Turns the JSON index of a sprite atlas into an AtlasIndex, checking each value before it is
 * used. Load reads the file and hands its text to Parse, which runs a Reader over the parsed tree;
 * the Reader goes through pages, then sprites, then animations. Its methods return false at the
 * first fault, and that false travels up unchanged while the message waits in the caller's error
 * string. A half-filled index is dropped, so callers get a complete one or nothing.
 */
#include "engine/assets/atlas_index.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gh {
namespace {

using nlohmann::json;

// Reading stops at the first fault; the fault says where it is.
struct Reader {
  // Refers to the caller's string and is written by Fail alone, so after a success it still holds
  // whatever it held before.
  std::string& error;

  // Returns false so that a check can report and leave in one statement.
  bool Fail(std::string_view where, std::string_view what) {
    error = std::string(where) + ": " + std::string(what);
    return false;
  }

  // Strict about the type: 12 passes, while 12.0 is a floating-point number to the JSON library
  // and is refused.
  bool Int(const json& object, const char* key, std::string_view where, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
      return Fail(where, std::string(key) + " must be a whole number");
    out = it->get<int>();
    return true;
  }

  // Unlike Int, this takes whole numbers too, so 2 and 2.0 both pass.
  bool Float(const json& object, const char* key, std::string_view where, float& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return Fail(where, std::string(key) + " must be a number");
    out = it->get<float>();
    return true;
  }

  // A fixed number of numbers, [a, b, ...]; an absent optional key leaves the outputs as they are.
  bool Floats(const json& object, const char* key, std::string_view where, std::initializer_list<float*> out,
              bool optional = false) {
    auto it = object.find(key);
    if (it == object.end() && optional) return true;
    // The length must match the number of outputs, since the loop below indexes the list once per
    // output.
    if (it == object.end() || !it->is_array() || it->size() != out.size())
      return Fail(where, std::string(key) + " must be a list of " + std::to_string(out.size()) + " numbers");
    size_t i = 0;
    for (float* value : out) {
      const json& item = (*it)[i++];
      if (!item.is_number()) return Fail(where, std::string(key) + " must hold numbers only");
      *value = item.get<float>();
    }
    return true;
  }

  // Number is the page's place in the list, counted from 0, and serves only the fault messages.
  // The file name is kept as written; Load joins it to a folder later.
  bool Page(const json& page, size_t number, AtlasPage& out) {
    std::string where = "page " + std::to_string(number);
    if (!page.is_object()) return Fail(where, "must be an object");
    auto file = page.find("file");
    if (file == page.end() || !file->is_string() || file->get<std::string>().empty())
      return Fail(where, "file must be a file name");
    out.file = file->get<std::string>();
    if (!Int(page, "width", where, out.width) || !Int(page, "height", where, out.height)) return false;
    if (out.width <= 0 || out.height <= 0) return Fail(where, "has no size");
    return true;
  }

  // Needs the pages read already, because the sprite's rectangle is checked against the size of
  // the page it names.
  bool Sprite(const json& sprite, const std::string& name, const std::vector<AtlasPage>& pages, AtlasSprite& out) {
    std::string where = "sprite " + name;
    if (!sprite.is_object()) return Fail(where, "must be an object");
    if (!Int(sprite, "page", where, out.page) || !Int(sprite, "x", where, out.x) || !Int(sprite, "y", where, out.y) ||
        !Int(sprite, "w", where, out.w) || !Int(sprite, "h", where, out.h))
      return false;
    if (out.page < 0 || out.page >= static_cast<int>(pages.size()))
      return Fail(where, "names a page that is not there");
    const AtlasPage& page = pages[out.page];
    // The right and bottom edges may touch the page's border: on a page 256 wide, x 200 with w 56
    // ends at 256 and passes, while w 57 is refused.
    if (out.w <= 0 || out.h <= 0 || out.x < 0 || out.y < 0 || out.x + out.w > page.width || out.y + out.h > page.height)
      return Fail(where, "lies outside its page");
    auto unit = sprite.find("unit");
    if (unit == sprite.end() || !unit->is_string() || (*unit != "room" && *unit != "interface"))
      return Fail(where, "unit must be room or interface");
    out.unit = *unit == "room" ? AtlasUnit::Room : AtlasUnit::Interface;
    if (!Float(sprite, "pixelsPerUnit", where, out.pixelsPerUnit)) return false;
    if (!(out.pixelsPerUnit > 0)) return Fail(where, "pixelsPerUnit must be above zero");
    // The order of the outputs is the order in the file; slices run left, top, right, bottom.
    // Slices may be left out, which keeps the borders at zero, but size and pivot may not.
    return Floats(sprite, "size", where, {&out.width, &out.height}) &&
           Floats(sprite, "pivot", where, {&out.pivotX, &out.pivotY}) &&
           Floats(sprite, "slices", where, {&out.sliceLeft, &out.sliceTop, &out.sliceRight, &out.sliceBottom}, true);
  }

  bool Index(const json& root, AtlasIndex& out) {
    if (!root.is_object()) return Fail("index", "must be an object");
    auto name = root.find("atlas");
    if (name == root.end() || !name->is_string()) return Fail("index", "atlas must be a name");
    out.name = name->get<std::string>();
    auto premultiplied = root.find("premultiplied");
    if (premultiplied == root.end() || !premultiplied->is_boolean())
      return Fail("index", "premultiplied must be true or false");
    out.premultiplied = premultiplied->get<bool>();

    auto pages = root.find("pages");
    if (pages == root.end() || !pages->is_array()) return Fail("index", "pages must be a list");
    // Sized up front so each page is filled in place and keeps its position, which is what a
    // sprite's page number refers to.
    out.pages.resize(pages->size());
    for (size_t i = 0; i < pages->size(); ++i)
      if (!Page((*pages)[i], i, out.pages[i])) return false;

    auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_object()) return Fail("index", "sprites must be an object");
    // The lookup creates the entry before the sprite is checked. That does no harm, because a
    // fault makes Parse discard the whole index.
    for (const auto& [key, value] : sprites->items())
      if (!Sprite(value, key, out.pages, out.sprites[key])) return false;

    auto animations = root.find("animations");
    // An index without animations is complete, so this ends in success.
    if (animations == root.end()) return true;
    if (!animations->is_object()) return Fail("index", "animations must be an object");
    for (const auto& [key, value] : animations->items()) {
      // A count of 3 for "walk" stands for walk00, walk01 and walk02; zero or less is refused.
      if (!value.is_number_integer() || value.get<int>() <= 0) return Fail("animation " + key, "must count its frames");
      out.animations[key] = value.get<int>();
    }
    return true;
  }
};

}  // namespace

// The map's transparent comparison allows a lookup by string_view without building a string. The
// result points into the map, so it must not outlive this index.
const AtlasSprite* AtlasIndex::Find(std::string_view sprite) const {
  auto it = sprites.find(sprite);
  return it == sprites.end() ? nullptr : &it->second;
}

std::optional<AtlasIndex> AtlasIndex::Parse(std::string_view text, std::string& error) {
  // The last argument turns exceptions off; bad text then yields a discarded value, which is
  // tested next.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  AtlasIndex index;
  Reader reader{error};
  if (!reader.Index(root, index)) return std::nullopt;
  return index;
}

std::optional<AtlasIndex> AtlasIndex::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto index = Parse(text.str(), error);
  if (!index) {
    // Puts the path before Parse's message, giving for instance "ui.json: page 0: has no size".
    error = file.string() + ": " + error;
    return std::nullopt;
  }
  // Page names are relative to the index, so "ui0.png" in atlases/ui.json becomes atlases/ui0.png.
  for (AtlasPage& page : index->pages) page.file = (file.parent_path() / page.file).string();
  return index;
}

}  // namespace gh
