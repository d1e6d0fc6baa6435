#include "bake/atlas_packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdint>

namespace gh::bake {
namespace {

constexpr int kStep = 8;  // page sides are whole multiples of this

int RoundUp(int value) { return (value + kStep - 1) / kStep * kStep; }

// Packs the rectangles on one page of that size; says whether every one of them went on it.
bool PackOnto(int width, int height, std::vector<stbrp_rect>& rects) {
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  return stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
}

// The smallest page (by area) that holds them all, or nothing when not even the largest does.
std::optional<PackSize> SmallestPage(std::vector<stbrp_rect> rects) {
  int widest = 1, tallest = 1;  // a page is at least one step on each side, even for nothing at all
  int64_t area = 0;
  for (const auto& rect : rects) {
    widest = std::max(widest, rect.w);
    tallest = std::max(tallest, rect.h);
    area += int64_t(rect.w) * rect.h;
  }
  std::optional<PackSize> best;
  int64_t bestArea = INT64_MAX;
  for (int width = RoundUp(widest); width <= AtlasPacker::kMaxPage; width += kStep) {
    int low = RoundUp(std::max<int64_t>(tallest, (area + width - 1) / width));
    if (low > AtlasPacker::kMaxPage || int64_t(width) * low >= bestArea) continue;
    int high = AtlasPacker::kMaxPage;
    if (!PackOnto(width, high, rects)) continue;
    while (low < high) {
      int middle = RoundUp((low + high) / 2);
      if (middle >= high) middle = high - kStep;
      if (middle < low) break;
      if (PackOnto(width, middle, rects))
        high = middle;
      else
        low = middle + kStep;
    }
    if (int64_t(width) * high < bestArea) {
      bestArea = int64_t(width) * high;
      best = PackSize{width, high};
    }
  }
  return best;
}

}  // namespace

std::optional<PackResult> AtlasPacker::Pack(const std::vector<PackSize>& sprites, std::string& error) {
  PackResult result;
  result.placements.resize(sprites.size());
  std::vector<stbrp_rect> waiting;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const PackSize& size = sprites[i];
    if (size.width > kMaxSprite || size.height > kMaxSprite) {
      error = "a sprite of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
              " pixels does not fit on a page";
      return std::nullopt;
    }
    waiting.push_back({int(i), size.width + 2 * kPadding, size.height + 2 * kPadding, 0, 0, 0});
  }
  while (!waiting.empty()) {
    // What fits on one page gets the smallest page that holds it; the rest fill whole pages first.
    std::optional<PackSize> page = SmallestPage(waiting);
    std::vector<stbrp_rect> placed = waiting;
    if (page) {
      PackOnto(page->width, page->height, placed);
    } else {
      page = PackSize{kMaxPage, kMaxPage};
      PackOnto(kMaxPage, kMaxPage, placed);
    }
    waiting.clear();
    int number = int(result.pages.size());
    for (const auto& rect : placed) {
      if (rect.was_packed)
        result.placements[size_t(rect.id)] = {number, rect.x + kPadding, rect.y + kPadding};
      else
        waiting.push_back(rect);
    }
    result.pages.push_back(*page);
  }
  return result;
}

}  // namespace gh::bake
