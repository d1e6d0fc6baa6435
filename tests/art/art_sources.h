// The sprite names that the art sources make, read the way the baker reads them, so that a test can tell whether a
// table's name has a drawing without baking anything.
#pragma once

#include <map>
#include <set>
#include <string>

namespace gh {

using SpriteNames = std::map<std::string, std::set<std::string>>;  // atlas -> the sprites its sources make

// Every sprite, frame, part and icon that the SVG files below the art folder make, by atlas; icons go to "ui".
SpriteNames BakedNames();

// For every atlas and sprite name, the art sources (relative to the art folder) that make it; the baker refuses a
// name that more than one makes.
std::map<std::string, std::map<std::string, std::set<std::string>>> SpriteOrigins();

// As a sprite is looked up by name: the sprite itself, or the first frame of an animation of that name.
bool Has(const std::set<std::string>& atlas, const std::string& name);

}  // namespace gh
