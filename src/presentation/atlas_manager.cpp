/*
 * Keeps a hash index of sprite names for each named atlas and answers lookups from it. A type's
 * number selects both its entry in Atlases and its slot in m_dSprites, so the two lists must stay
 * parallel. Queries go through Slot, which builds the index itself if it is asked before Setup has
 * run.
 */
#include "presentation/atlas_manager.h"

#include <random>

#include "core/d.h"
#include "core/my_dictionary_extensions.h"
#include "core/quorvel_timer.h"
#include "core/timer_manager.h"
#include "engine/render/atlas_def.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_library.h"

namespace gh {

AtlasManager::AtlasManager() : AtlasManager({"room_items", "backdrops", "pets", "ui", "avatar"}) {}

AtlasManager::AtlasManager(std::vector<std::string> atlases) : Atlases(std::move(atlases)) {}

void AtlasManager::Setup() {
  Singleton::Setup();
  BuildIndex();
}

void AtlasManager::BuildIndex() {
  // Set before the library is looked for, so Slot doesn't repeat the search on each query when
  // there is none. Setup still rebuilds.
  indexed_ = true;
  m_dSprites.assign(Atlases.size(), std::nullopt);
  SpriteLibrary* library = scene().Find<SpriteLibrary>();
  if (!library) return;
  for (size_t i = 0; i < Atlases.size(); ++i) {
    if (Atlases[i].empty()) continue;
    auto atlas = library->atlases().find(Atlases[i]);
    // Created before the atlas is checked, so one the library lacks gets an empty index. The
    // stored pointers refer to the library's own definitions and are valid only while those stay
    // in place.
    Index& index = m_dSprites[i].emplace();
    if (atlas == library->atlases().end()) continue;
    // The library hands out the plain names, so they are the keys as they stand.
    for (const SpriteDef& sprite : atlas->second.sprites) index.emplace(sprite.name, &sprite);
  }
}

const AtlasManager::Index* AtlasManager::Slot(AtlasType type) {
  if (!indexed_ && node().parent()) BuildIndex();
  // A negative type becomes a huge unsigned number here and fails the range test below.
  const auto i = static_cast<size_t>(type);
  return i < m_dSprites.size() && m_dSprites[i] ? &*m_dSprites[i] : nullptr;
}

const SpriteDef* AtlasManager::GetSprite(AtlasType type, std::string_view spriteName) {
  if (const Index* index = Slot(type)) {
    auto it = index->find(std::string(spriteName));
    if (it != index->end()) return it->second;
  }
  D::LogW("[AtlasManager] Failed to find sprite: {0} - {1}", EnumName(type), std::string(spriteName));
  return nullptr;
}

std::vector<const SpriteDef*> AtlasManager::GetSpritesByPrefix(AtlasType type, std::string_view prefix) {
  std::vector<const SpriteDef*> found;
  if (const Index* index = Slot(type))
    for (const auto& [name, sprite] : *index)
      if (name.starts_with(prefix)) found.push_back(sprite);
  return found;
}

const std::string& AtlasManager::AtlasName(AtlasType type) const {
  static const std::string kNone;
  const auto i = static_cast<size_t>(type);
  return i < Atlases.size() ? Atlases[i] : kNone;
}

void AtlasManager::Show(Sprite& renderer, AtlasType type, const SpriteDef* sprite) const {
  renderer.SetSprite(AtlasName(type), sprite ? sprite->name : std::string());
}

void AtlasManager::Debug_SpeedTest() {
  const Index* index = Slot(AtlasType::RoomItems);
  TimerManager* timers = TimerManager::InstanceIfAny();
  if (!index || index->empty() || !timers) return;
  // Seeded from the index size, so repeated runs over the same atlas start from the same generator
  // state.
  std::mt19937 random(static_cast<uint32_t>(index->size()));
  QuorvelTimer timer(timers->Clock(), "SpeedTest");
  int left = 100000;
  for (const std::string& name : MyDictionaryExtensions::RandomKeys(*index, random)) {
    if (!GetSprite(AtlasType::RoomItems, name)) D::Log("not found {0}", name);
    if (--left == 0) break;
  }
  timer.Stop();
}

}  // namespace gh
