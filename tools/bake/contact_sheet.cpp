/*
 * Turns a folder of SVG files into a single PNG. Each file is drawn by a pool task into cells that
 * carry their picture as base64 PNG; the cells are then joined in file order, SheetSvg lays them
 * out as one SVG with the pictures embedded, and SvgRenderer draws that. A fault in any file stops
 * the work before the sheet is written, and the faulty files are reported together.
 */
#include "bake/contact_sheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "bake/files.h"
#include "bake/sprite_drawer.h"
#include "bake/svg_renderer.h"
#include "bake/svg_source.h"
#include "bake/thread_pool.h"

namespace gh::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kPicture = 160;  // the square each sprite is fitted into, in pixels
// Leaves 8 pixels on either side of a full-width picture; the height below holds 8 above the
// picture and 36 under it for the name.
constexpr int kCellWidth = 176;
constexpr int kCellHeight = 204;
constexpr int kGap = 8;
constexpr int kTitle = 44;
constexpr int kMaxSide = 32000;  // what one image surface can hold

struct Cell {
  std::string name;
  std::string png;  // base64
  int width = 0;
  int height = 0;
  // Unset for icons, and then no mark is drawn.
  std::optional<std::pair<double, double>> pivot;  // in the picture's pixels
};

std::string Base64(const std::vector<uint8_t>& bytes) {
  // GLib allocates the text, so it is copied before g_free releases it.
  gchar* text = g_base64_encode(bytes.data(), bytes.size());
  std::string result = text;
  g_free(text);
  return result;
}

// The sprites of one file, all at one scale so that its frames line up as they will in the game.
std::optional<std::vector<Cell>> CellsOf(const fs::path& file, std::string& error) {
  auto text = ReadFile(file);
  if (!text) {
    error = "cannot be read";
    return std::nullopt;
  }
  auto source = SvgSource::Parse(std::move(*text), file.stem().string(), error);
  if (!source) return std::nullopt;
  const SvgBox& box = source->ViewBox();
  // The longer side becomes 160: a view box of 400 by 200 has scale 0.4 and gives 160 by 80. A
  // very thin one, 1000 by 2, would round to a height of 0, so a side is at least 1.
  double scale = kPicture / std::max(box.width, box.height);
  int width = std::max(1, int(std::lround(box.width * scale))),
      height = std::max(1, int(std::lround(box.height * scale)));
  std::vector<Cell> cells;
  for (const SvgSprite& sprite : source->Sprites()) {
    auto image = SvgRenderer::Render(source->Text(), sprite.css, width, height,
                                     {0, 0, box.width * scale, box.height * scale}, error);
    if (!image) return std::nullopt;
    // The pivot is the drawing's origin: with a view box starting at -200, -300 and scale 0.4 it
    // lies at 80, 120 in the picture.
    cells.push_back(
        {sprite.name, Base64(image->EncodePng()), width, height, std::pair{-box.x * scale, -box.y * scale}});
  }
  if (!source->Icon().empty()) {
    auto icon = SpriteDrawer::Icon(*source, error);
    if (!icon) return std::nullopt;
    cells.push_back({icon->name, Base64(icon->image.EncodePng()), icon->image.Width(), icon->image.Height()});
  }
  return cells;
}

std::string SheetSvg(const std::string& title, const std::vector<Cell>& cells, int& width, int& height) {
  int columns = std::clamp(int(cells.size()), 1, 8);
  int rows = (int(cells.size()) + columns - 1) / columns;
  // At 8 columns 1200 cells still fit. With 1201 there are 151 rows and 44 + 151 * 212 = 32056
  // pixels, too tall, so a ninth column brings it down to 134 rows.
  while (kTitle + rows * (kCellHeight + kGap) > kMaxSide) {
    ++columns;
    rows = (int(cells.size()) + columns - 1) / columns;
  }
  width = kGap + columns * (kCellWidth + kGap);
  height = kTitle + rows * (kCellHeight + kGap);
  // Folder names may hold & or <, which would break the markup.
  gchar* escaped = g_markup_escape_text(title.c_str(), -1);
  std::string svg = fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' width='{0}' height='{1}'>"
      "<defs><pattern id='checker' width='16' height='16' patternUnits='userSpaceOnUse'>"
      "<rect width='16' height='16' fill='#ffffff'/><rect width='8' height='8' fill='#ebe6f2'/>"
      "<rect x='8' y='8' width='8' height='8' fill='#ebe6f2'/></pattern></defs>"
      "<rect width='{0}' height='{1}' fill='#f4efe6'/>"
      "<text x='{2}' y='30' font-family=\"'M PLUS 2'\" font-weight='800' font-size='20' fill='#2b2140'>{3}"
      " <tspan font-weight='500' font-size='14'>{4} sprites</tspan></text>",
      width, height, kGap, escaped, cells.size());
  g_free(escaped);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    int x = kGap + int(i % columns) * (kCellWidth + kGap), y = kTitle + int(i / columns) * (kCellHeight + kGap);
    double left = x + (kCellWidth - cell.width) / 2.0, top = y + 8 + (kPicture - cell.height) / 2.0;
    // Counts 0.62 of the font size per character: 20 characters keep the full 13, while 40 shrink
    // to about 6.8. The max avoids dividing by zero for an empty name.
    double size = std::min(13.0, (kCellWidth - 8) / (0.62 * std::max<size_t>(1, cell.name.size())));
    svg += fmt::format(
        "<rect x='{}' y='{}' width='{}' height='{}' rx='6' fill='url(#checker)' stroke='#d8d0e4'/>"
        "<image x='{}' y='{}' width='{}' height='{}' href='data:image/png;base64,{}'/>"
        "<text x='{}' y='{}' text-anchor='middle' font-family=\"'M PLUS 2'\" font-weight='700' font-size='{:.1f}' "
        "fill='#2b2140'>{}</text>",
        x, y, kCellWidth, kCellHeight, left, top, cell.width, cell.height, cell.png, x + kCellWidth / 2.0,
        y + kCellHeight - 12, size, cell.name);
    if (cell.pivot) {
      // A cross of 10 by 10 around the pivot, drawn wide in white and then thin in dark so that it
      // shows on light and dark pictures alike.
      double px = left + cell.pivot->first, py = top + cell.pivot->second;
      svg += fmt::format(
          "<path d='M{0} {1}h10M{2} {3}v10' stroke='#ffffff' stroke-width='3.5' stroke-linecap='round'/>"
          "<path d='M{0} {1}h10M{2} {3}v10' stroke='#2b2140' stroke-width='1.5' stroke-linecap='round'/>",
          px - 5, py, px, py - 5);
    }
  }
  return svg + "</svg>";
}

}  // namespace

std::vector<std::string> ContactSheet::Draw(const fs::path& folder, const fs::path& png, int jobs) {
  std::vector<std::string> errors;
  std::error_code code;
  if (!fs::is_directory(folder, code)) return {folder.string() + ": is not a folder"};
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(folder, code); !code && it != fs::recursive_directory_iterator();
       it.increment(code))
    if (it->is_regular_file(code) && it->path().extension() == ".svg") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  if (files.empty()) return {folder.string() + ": holds no SVG"};

  // A slot per file needs no lock and keeps the cells in file order, whichever task ends first.
  std::vector<std::vector<Cell>> drawn(files.size());
  std::mutex mutex;
  {
    ThreadPool pool(jobs);
    for (size_t i = 0; i < files.size(); ++i) {
      pool.Submit([&, i] {
        std::string error;
        auto cells = CellsOf(files[i], error);
        if (cells) {
          drawn[i] = std::move(*cells);
        } else {
          std::lock_guard lock(mutex);
          errors.push_back(fmt::format("{}: {}", files[i].string(), error));
        }
      });
    }
    pool.Wait();
  }
  if (!errors.empty()) {
    std::sort(errors.begin(), errors.end());
    return errors;
  }
  std::vector<Cell> cells;
  for (auto& each : drawn) std::move(each.begin(), each.end(), std::back_inserter(cells));
  int width = 0, height = 0;
  std::string svg = SheetSvg(folder.lexically_normal().generic_string(), cells, width, height);
  std::string error;
  auto sheet = SvgRenderer::Render(svg, "", width, height, {0, 0, double(width), double(height)}, error);
  if (!sheet) return {png.string() + ": " + error};
  // WritePng's error already names the file, while the renderer's had to be given the name.
  if (!sheet->WritePng(png, error)) return {error};
  return {};
}

}  // namespace gh::bake
