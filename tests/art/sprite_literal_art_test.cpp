// The code names many sprites outright: a widget's sprite or icon, a sprite set on the fly. A name that no art
// source draws shows nothing at all, so every such name in the code is looked up among the drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "art/art_sources.h"

namespace gh {
namespace {

struct NamedSprite {
  std::string atlas;  // empty where the call keeps the atlas the sprite already has
  std::string name;
  int line;
};

// The sprite names written out in one source file, in the ways the code sets a sprite.
std::vector<NamedSprite> SpriteLiterals(const std::string& code) {
  static const std::regex kCalls(
      R"re((?:SetSprite|Add<Sprite>)\("([^"]*)"(?:,\s*"([^"]*)")?\)|\.sprite = "([^"]*)"|\.icon = "([^"]*)"|Set(?:Premium|Standard)Icon\("([^"]*)"\))re");
  static const std::regex kAtlas(R"re(\.atlas = "([^"]*)")re");
  std::vector<NamedSprite> found;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kCalls); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const auto at = size_t(m.position(0));
    const int line = 1 + int(std::count(code.begin(), code.begin() + long(at), '\n'));
    if (m[2].matched) {
      found.push_back({m[1], m[2], line});
    } else if (m[1].matched) {
      found.push_back({"", m[1], line});  // SetSprite(name) keeps the sprite's atlas
    } else if (m[3].matched) {
      // A SpriteSpec's atlas, if it names one, stands earlier in the same braces; else its default, ui.
      const std::string fields = code.substr(code.rfind('{', at) + 1, at - code.rfind('{', at) - 1);
      std::smatch atlas;
      found.push_back({std::regex_search(fields, atlas, kAtlas) ? atlas[1].str() : "ui", m[3], line});
    } else {
      found.push_back({"ui", m[4].matched ? m[4].str() : m[5].str(), line});
    }
  }
  return found;
}

// "<file>:<line> <atlas>/<name>" for each name that the art does not draw; names built at run time are not here.
std::vector<std::string> Undrawn(const SpriteNames& art, const std::string& file, const std::string& code) {
  std::vector<std::string> lacking;
  for (const NamedSprite& sprite : SpriteLiterals(code)) {
    if (sprite.name.empty()) continue;  // clears the sprite
    bool drawn = false;
    for (const auto& [atlas, names] : art)
      if ((sprite.atlas.empty() || atlas == sprite.atlas) && Has(names, sprite.name)) drawn = true;
    if (!drawn)
      lacking.push_back(file + ":" + std::to_string(sprite.line) + " " + (sprite.atlas.empty() ? "?" : sprite.atlas) +
                        "/" + sprite.name);
  }
  return lacking;
}

TEST(SpriteLiteralArt, EverySpriteTheCodeNamesIsDrawn) {
  const SpriteNames art = BakedNames();
  const std::filesystem::path src(GH_CODE_SOURCES);
  std::vector<std::string> lacking;
  size_t named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream code;
    code << in.rdbuf();
    named += SpriteLiterals(code.str()).size();
    for (std::string& name : Undrawn(art, entry.path().lexically_relative(src).string(), code.str()))
      lacking.push_back(std::move(name));
  }
  EXPECT_GT(named, 100u);  // the scan still finds the code's sprites
  std::sort(lacking.begin(), lacking.end());
  EXPECT_EQ(lacking, std::vector<std::string>{});
}

TEST(SpriteLiteralArt, EachWayOfNamingASpriteIsReadAndAMissingOneListed) {
  const SpriteNames art{{"ui", {"Coin", "Spin00", "Spin01"}}, {"avatar", {"Hat"}}};
  const std::string code =
      "icon->SetSprite(\"Coin\");\n"
      "bar->SetSprite(\"ui\", \"Hat\");\n"  // drawn, but for another atlas
      "node.Add<Sprite>(\"avatar\", \"Hat\");\n"
      "AddSprite(n, \"A\", {.at = {0, 1}, .atlas = \"avatar\",\n .sprite = \"Coin\"});\n"
      "AddSprite(n, \"B\", {.sprite = \"Spin\"});\n"  // the first frame of an animation
      "AddButton(n, \"C\", {.icon = \"Gone\"});\n"
      "casino.SetPremiumIcon(\"Coin\");\n"
      "sprite->SetSprite(\"ui\", \"\");\n";
  EXPECT_EQ(SpriteLiterals(code).size(), 8u);
  EXPECT_EQ(Undrawn(art, "x.cpp", code),
            (std::vector<std::string>{"x.cpp:2 ui/Hat", "x.cpp:5 avatar/Coin", "x.cpp:7 ui/Gone"}));
}

}  // namespace
}  // namespace gh
