// The room, its backdrops, the pets, the list icons and the character are drawn from five atlases. AtlasManager
// indexes them by sprite name once, when the scene starts, and then hands out a sprite by atlas and name, or every
// sprite of an atlas whose name starts with a prefix. A sprite is the baked definition; a widget shows it by name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/base/enum_names.h"

namespace gh {

struct SpriteDef;
class Sprite;

// The value is the index of the atlas in AtlasManager::Atlases.
enum class AtlasType : int { RoomItems = 0, Backdrops = 1, Pets = 2, UI = 3, Avatar = 4 };
template <>
struct EnumTable<AtlasType> {
  static constexpr std::pair<AtlasType, std::string_view> entries[] = {{AtlasType::RoomItems, "RoomItems"},
                                                                       {AtlasType::Backdrops, "Backdrops"},
                                                                       {AtlasType::Pets, "Pets"},
                                                                       {AtlasType::UI, "UI"},
                                                                       {AtlasType::Avatar, "Avatar"}};
};

class AtlasManager : public Singleton<AtlasManager> {
 public:
  // The baked atlases in AtlasType order; an empty name leaves that type without an atlas.
  AtlasManager();
  explicit AtlasManager(std::vector<std::string> atlases);

  // The sprite of that name, or null with a warning.
  const SpriteDef* GetSprite(AtlasType type, std::string_view spriteName);
  // A new list of the atlas's sprites whose names start with the prefix (all of them for an empty one), unsorted.
  std::vector<const SpriteDef*> GetSpritesByPrefix(AtlasType type, std::string_view prefix);
  // The baked atlas that serves the type: what a widget needs to show one of its sprites.
  const std::string& AtlasName(AtlasType type) const;
  // Puts the sprite on a widget of the type's atlas, or leaves the widget without one when it is null.
  void Show(Sprite& renderer, AtlasType type, const SpriteDef* sprite) const;
  // Times 100000 lookups of random names of the room-item atlas.
  void Debug_SpeedTest();

  void Setup() override;

  std::vector<std::string> Atlases;

 private:
  using Index = std::unordered_map<std::string, const SpriteDef*>;
  void BuildIndex();
  const Index* Slot(AtlasType type);
  std::vector<std::optional<Index>> m_dSprites;
  bool indexed_ = false;
};

}  // namespace gh
