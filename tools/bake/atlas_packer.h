// Places sprites on as few atlas pages as it can, each page as small as it can be and never above the size that
// every phone's graphics can hold. Each sprite keeps a border of padding, which the page fills with its edge pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gh::bake {

struct PackSize {
  int width = 0;
  int height = 0;
};

// Where a sprite's own pixels start on its page, inside its padding.
struct PackPlacement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PackResult {
  std::vector<PackSize> pages;
  std::vector<PackPlacement> placements;  // one for each size asked for, in order
};

class AtlasPacker {
 public:
  static constexpr int kMaxPage = 2048;
  static constexpr int kPadding = 2;
  static constexpr int kMaxSprite = kMaxPage - 2 * kPadding;

  // Nothing, with the reason, when a sprite is larger than kMaxSprite.
  static std::optional<PackResult> Pack(const std::vector<PackSize>& sprites, std::string& error);
};

}  // namespace gh::bake
