#include "bake/sprite_drawer.h"

#include <algorithm>
#include <cmath>

#include "bake/atlas_packer.h"
#include "bake/svg_renderer.h"

namespace gh::bake {
namespace {

// Whole pixels that cover `units`, ignoring the rounding noise of a size that is already whole.
int Cover(double units, double pixelsPerUnit) { return int(std::ceil(units * pixelsPerUnit - 1e-6)); }

// Enough for smooth filtering down to half size, which is as small as the game shows any sprite.
constexpr int kBleedPasses = 2;

}  // namespace

std::optional<std::vector<DrawnSprite>> SpriteDrawer::Sprites(const SvgSource& source, AtlasUnit atlasUnit,
                                                              std::string& error) {
  AtlasUnit unit = source.Unit() == SvgUnit::Room        ? AtlasUnit::Room
                   : source.Unit() == SvgUnit::Interface ? AtlasUnit::Interface
                                                         : atlasUnit;
  const SvgBox& box = source.ViewBox();
  double pixelsPerUnit = unit == AtlasUnit::Room ? kRoomPixels : kInterfacePixels;
  // A drawing larger than a page (a whole room) is baked at the finest resolution a page holds; its size in units
  // stays the same, so it still shows at the right size, only a little softer.
  double largest = std::max(box.width, box.height) * pixelsPerUnit;
  if (largest > AtlasPacker::kMaxSprite) pixelsPerUnit *= AtlasPacker::kMaxSprite / largest;
  int width = std::min(Cover(box.width, pixelsPerUnit), AtlasPacker::kMaxSprite);
  int height = std::min(Cover(box.height, pixelsPerUnit), AtlasPacker::kMaxSprite);

  AtlasSprite sprite;
  sprite.unit = unit;
  sprite.pixelsPerUnit = float(pixelsPerUnit);
  sprite.width = float(width / pixelsPerUnit);
  sprite.height = float(height / pixelsPerUnit);
  // The SVG's y points down and its origin is the pivot; the index measures from the bottom-left, y up.
  sprite.pivotX = float(-box.x);
  sprite.pivotY = float(height / pixelsPerUnit + box.y);
  const SvgSlices& slices = source.Slices();
  sprite.sliceLeft = float(slices.left);
  sprite.sliceTop = float(slices.top);
  sprite.sliceRight = float(slices.right);
  sprite.sliceBottom = float(slices.bottom);

  SvgBox viewport{0, 0, box.width * pixelsPerUnit, box.height * pixelsPerUnit};
  std::vector<DrawnSprite> drawn;
  for (const SvgSprite& each : source.Sprites()) {
    auto image = SvgRenderer::Render(source.Text(), each.css, width, height, viewport, error);
    if (!image) return std::nullopt;
    image->BleedIntoTransparent(kBleedPasses);
    drawn.push_back({each.name, std::move(*image), sprite});
  }
  return drawn;
}

std::optional<DrawnSprite> SpriteDrawer::Icon(const SvgSource& source, std::string& error) {
  const SvgBox& box = source.ViewBox();
  const SvgBox& view = source.IconView();
  const double side = kIconUnits * kInterfacePixels;
  double scale = side / std::max(view.width, view.height);  // pixels per SVG unit, fitting the view in the square
  double left = (side - view.width * scale) / 2, top = (side - view.height * scale) / 2;
  SvgBox viewport{left - (view.x - box.x) * scale, top - (view.y - box.y) * scale, box.width * scale,
                  box.height * scale};
  auto image = SvgRenderer::Render(source.Text(), source.IconCss(), int(side), int(side), viewport, error);
  if (!image) return std::nullopt;
  image->BleedIntoTransparent(kBleedPasses);
  AtlasSprite sprite;
  sprite.unit = AtlasUnit::Interface;
  sprite.pixelsPerUnit = float(kInterfacePixels);
  sprite.width = sprite.height = float(kIconUnits);
  sprite.pivotX = sprite.pivotY = float(kIconUnits) / 2;
  return DrawnSprite{source.Icon(), std::move(*image), sprite};
}

}  // namespace gh::bake
