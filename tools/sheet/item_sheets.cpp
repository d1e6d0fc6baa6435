/*
 * Sorts room item rows into sheets and paints each sheet as one SVG text, which is then rendered
 * to a PNG. A row's layout is parsed into parts, each part's sprite is cut from an atlas page and
 * embedded as base64, and the finished cell is appended to its sheet. Layouts count in room units
 * with y up while SVG's y runs down, so room heights are negated where markup is written. Sheets
 * are drawn in parallel: each job keeps its own page cache and lists of findings, and takes the
 * lock only to merge those lists into the report.
 */
#include "sheet/item_sheets.h"

#include <fmt/format.h>
#include <glib.h>
#include <stb_image.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "bake/image.h"
#include "bake/svg_renderer.h"
#include "bake/thread_pool.h"
#include "engine/assets/atlas_index.h"

namespace gh::sheet {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A cell: the square an item is fitted into, in pixels, with room around it for its caption.
struct CellSize {
  int picture;
  // Eight pixels on either side of the picture.
  int Width() const { return picture + 16; }
  // Eight pixels above the picture and 50 below for the two caption lines: a picture of 200 makes
  // a cell of 216 by 258.
  int Height() const { return picture + 58; }
};
constexpr int kGap = 10;
constexpr int kTitle = 48;
constexpr int kColumns = 8;
constexpr double kMargin = 3;    // room units around the slot's area
constexpr uint8_t kSolid = 160;  // the least alpha of what counts as drawn, past a shadow's or a glow's
constexpr double kSlack = 1;     // room units an item may stand past its slot's area: its outline

// A box in room units, y up.
struct Area {
  double left, bottom, right, top;
  Area Union(const Area& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
  }
};

// What each slot's items keep within; a room, the part of it that shows between the bars.
std::optional<Area> SlotArea(const std::string& slot) {
  // Built once, on the first call, and only read afterwards, so the drawing jobs can share it. A
  // slot that is not listed gives nothing: its items get no dashed area and are not checked for
  // standing past one.
  static const std::map<std::string, Area> areas{
      {"Room", {-67.5, -91, 67.5, 88}},  {"Poster", {-40, 38, -4, 86}},       {"Picture Frame", {4, 50, 28, 84}},
      {"Bookcase", {-67, -10, -26, 66}}, {"Lamp", {44, -14, 67, 40}},         {"Desk/Chair", {-27, -43, 30, 16}},
      {"Computer", {-16, -18, 26, 18}},  {"Side Desk", {-64, -60, -28, -18}}, {"Pet Bed", {-62, -82, -22, -60}},
  };
  auto found = areas.find(slot);
  if (found == areas.end()) return std::nullopt;
  return found->second;
}

struct EventGroup {
  int level;
  const char* title;
};
// Levels must fall by one from entry to entry without a gap, since Groups turns a level into an
// index by subtracting it from the first one: -504 gives index 4.
constexpr EventGroup kEvents[] = {
    {-500, "Christmas 2015"}, {-501, "Valentine's 2016"}, {-502, "Easter 2016"},     {-503, "Christmas 2016"},
    {-504, "Halloween 2017"}, {-505, "Christmas 2017"},   {-506, "Summerfest 2018"}, {-507, "Halloween 2018"},
    {-508, "Christmas 2018"}, {-509, "Valentine's 2019"}, {-510, "Halloween 2019"},  {-511, "Christmas 2019"},
    {-512, "Halloween 2020"}, {-513, "Christmas 2020"},
};
constexpr const char* kEras[] = {"Modern", "Prehistoric", "Futuretopia", "Fantasy"};
// The level that marks an Arcade row. It lies outside the range of the event levels, so the two
// tests in Groups cannot both hold.
constexpr int kArcade = -1000000;

// Keeps letters and digits in lower case, turns a run of spaces into one dash and drops the rest:
// "Valentine's 2016" becomes "valentines-2016".
std::string FileName(std::string title) {
  std::string name;
  for (char c : title) {
    // The cast matters: isalnum and tolower are undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += char(std::tolower(static_cast<unsigned char>(c)));
    else if (c == ' ' && !name.empty() && name.back() != '-')
      name += '-';
  }
  return name;
}

// Titles, names and slots go into the SVG as text, where a bare & or < would make it malformed.
// GLib hands over a buffer of its own, which is copied and then released with g_free.
std::string Escaped(const std::string& text) {
  gchar* escaped = g_markup_escape_text(text.c_str(), -1);
  std::string result = escaped;
  g_free(escaped);
  return result;
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  gchar* text = g_base64_encode(bytes.data(), bytes.size());
  std::string result = text;
  g_free(text);
  return result;
}

// The atlas pages of one sheet, each read once.
class Pages {
 public:
  // Keeps a reference, so the index must outlive the cache. The cache has no lock: one instance
  // belongs to one job.
  explicit Pages(const AtlasIndex& index) : _index(index) {}

  struct Cutting {
    std::vector<uint8_t> png;
    // What is drawn solidly (not a glow's or a shadow's soft fringe), in the sprite's pixels from its top-left;
    // empty when nothing is.
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  // The sprite's pixels as a PNG, or nothing when its page cannot be read.
  std::optional<Cutting> Cut(const AtlasSprite& sprite, std::string& error) {
    // Makes an empty entry on first use. A page that fails to load stays empty, so the next sprite
    // on it tries again and reports its own error.
    auto& page = _pages[sprite.page];
    if (!page.pixels) {
      const std::string& file = _index.pages.at(size_t(sprite.page)).file;
      int channels = 0;
      // The 4 asks for RGBA whatever the file holds; the offsets times 4 and the alpha at byte 3
      // below rely on it.
      page.pixels.reset(stbi_load(file.c_str(), &page.width, &page.height, &channels, 4));
      if (!page.pixels) {
        error = file + ": cannot be read";
        return std::nullopt;
      }
    }
    // The row copies below trust these bounds; a sprite reaching past its page would read outside
    // the pixel buffer.
    if (sprite.x < 0 || sprite.y < 0 || sprite.x + sprite.w > page.width || sprite.y + sprite.h > page.height) {
      error = "lies outside its page";
      return std::nullopt;
    }
    bake::Image cut(sprite.w, sprite.h);
    // The box starts inside out, left and top at the far edges and right and bottom at 0, so that
    // the first solid pixel sets all four. If none is found, right stays below left, which
    // ItemCell tests for.
    Cutting cutting{.left = sprite.w, .top = sprite.h};
    for (int y = 0; y < sprite.h; ++y) {
      std::copy_n(page.pixels.get() + (size_t(sprite.y + y) * page.width + sprite.x) * 4, size_t(sprite.w) * 4,
                  cut.At(0, y));
      for (int x = 0; x < sprite.w; ++x) {
        if (cut.At(x, y)[3] < kSolid) continue;
        // Right and bottom are exclusive: solid pixels in columns 3 to 5 give left 3 and right 6,
        // a width of 3.
        cutting.left = std::min(cutting.left, x), cutting.right = std::max(cutting.right, x + 1);
        cutting.top = std::min(cutting.top, y), cutting.bottom = std::max(cutting.bottom, y + 1);
      }
    }
    cutting.png = cut.EncodePng();
    return cutting;
  }

 private:
  struct Page {
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
    int width = 0;
    int height = 0;
  };
  const AtlasIndex& _index;
  std::map<int, Page> _pages;
};

const AtlasSprite* FindSprite(const AtlasIndex& index, const std::string& name) {
  // The exact name wins over the first frame. The result points into the index, and is null when
  // neither name is there.
  if (const AtlasSprite* sprite = index.Find(name)) return sprite;
  return index.Find(name + "00");  // an animation stands in its first frame
}

// A key that is absent or not a number counts as 0, so a layout may leave out an offset or a
// depth.
double Number(const Json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

// A part of an item's layout, at its place in the room.
struct Part {
  // Points into a layout held by the caller's `layouts`, which must live as long as the part.
  const Json* spec;
  double x, y;  // where the layout's parent stands
  std::string who;
  bool own;  // of the cell's own item, not of the one that stands with it
};

// The parts of a row's layout; the layout itself is kept in `layouts`.
std::vector<Part> PartsOf(const DB_RoomUpgradesRow& row, bool own, std::vector<std::unique_ptr<Json>>& layouts,
                          std::vector<std::string>& faults) {
  const std::string who = fmt::format("ID_{} {}", row._ID, row._Name);
  // Parsing with exceptions off gives a discarded value for bad text, which then fails the
  // is_object test. Each layout sits in its own allocation, so the parts' pointers stay good when
  // the vector grows for a second row.
  const Json& layout = *layouts.emplace_back(std::make_unique<Json>(Json::parse(row._Data, nullptr, false)));
  const Json* parent = layout.is_object() && layout.contains("parent") ? &layout["parent"] : nullptr;
  if (!parent || !parent->is_object()) {
    faults.push_back(who + ": its layout does not decode");
    return {};
  }
  std::vector<Part> parts;
  if (layout.contains("children") && layout["children"].is_array())
    for (const Json& child : layout["children"])
      if (child.is_object()) parts.push_back({&child, Number(*parent, "xPos"), Number(*parent, "yPos"), who, own});
  return parts;
}

// One item's cell: its parts, and those of `with`, drawn in room units (SVG's y down) over its slot's area, and what
// went wrong.
std::string ItemCell(const DB_RoomUpgradesRow& row, const DB_RoomUpgradesRow* with, const AtlasIndex& index,
                     Pages& pages, CellSize size, int x, int y, std::vector<std::string>& faults,
                     std::vector<std::string>& outside) {
  const int kPicture = size.picture, kCellWidth = size.Width(), kCellHeight = size.Height();
  std::vector<std::unique_ptr<Json>> layouts;
  std::vector<Part> parts = PartsOf(row, true, layouts, faults);
  // Taken before the companion's parts are added and before the sort, while the front part is
  // surely the item's own; the cross that marks where the item stands uses it.
  const double px = parts.empty() ? 0 : parts.front().x, py = parts.empty() ? 0 : parts.front().y;
  // The pointer comparison keeps the companion from being drawn twice in its own cell.
  if (with && with != &row)
    for (Part& part : PartsOf(*with, false, layouts, faults)) parts.push_back(std::move(part));
  std::optional<Area> area = SlotArea(row._SlotName);
  // Starting from the slot's area shows a small item at the scale of its slot. An unlisted slot
  // starts from a square of 20 units around the item's place.
  Area bounds = area.value_or(Area{px - 10, py - 10, px + 10, py + 10});
  std::string images;
  // Set by any part that was drawn, the companion's included; the large red cross appears only
  // while it is false.
  bool drawn = false;
  std::optional<Area> solid;  // what the item itself draws

  // SVG paints later elements over earlier ones, so the lowest depth comes first. The sort is
  // stable: at equal depth parts keep their layout order, and the item's own stay beneath the
  // companion's.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Part& a, const Part& b) { return Number(*a.spec, "depth") < Number(*b.spec, "depth"); });
  for (const Part& part : parts) {
    const Json& child = *part.spec;
    const std::string name = child.value("spritename", "");
    if (name.empty()) continue;
    const AtlasSprite* sprite = FindSprite(index, name);
    std::string error = "is not in the atlas";
    auto cut = sprite ? pages.Cut(*sprite, error) : std::nullopt;
    // A part that cannot be cut is reported and skipped, and the remaining parts are still drawn.
    if (!cut) {
      faults.push_back(fmt::format("{}: sprite '{}' {}", part.who, name, error));
      continue;
    }
    const double ax = part.x + Number(child, "xPos"), ay = part.y + Number(child, "yPos");
    const bool flip = child.value("flipH", false);
    // Mirroring moves the pivot to the other side. With a width of 20, a pivot at 5 and the anchor
    // at 0, the left edge is at -5, or at -15 when flipped.
    const double left = flip ? ax - (sprite->width - sprite->pivotX) : ax - sprite->pivotX;
    const double bottom = ay - sprite->pivotY;
    // Counts the whole sprite, soft fringe and companion too, so the view widens instead of
    // cropping.
    bounds = bounds.Union({left, bottom, left + sprite->width, bottom + sprite->height});
    if (part.own && cut->right > cut->left) {
      const double unit = sprite->width / sprite->w;  // room units a pixel
      // The solid box in room units, y up, mirrored with the sprite.
      double from = cut->left * unit, to = cut->right * unit;
      // The pair is built from the old values before either is assigned. In a sprite 20 wide, a
      // box from 2 to 8 becomes 12 to 18.
      if (flip) std::tie(from, to) = std::pair{sprite->width - to, sprite->width - from};
      // The cut's rows count down from the sprite's top, so its bottom row gives the lower edge
      // here.
      const Area box{left + from, bottom + sprite->height - cut->bottom * unit, left + to,
                     bottom + sprite->height - cut->top * unit};
      solid = solid ? solid->Union(box) : box;
    }
    // SVG wants the top edge, hence the negated bottom plus height. The flip maps x to 2 * left +
    // width - x, which mirrors the image within its own box: with left 10 and width 20, x 10 goes
    // to 30 and 30 to 10.
    images += fmt::format(
        "<image x='{:.3f}' y='{:.3f}' width='{:.3f}' height='{:.3f}' preserveAspectRatio='none'{} "
        "href='data:image/png;base64,{}'/>",
        left, -(bottom + sprite->height), sprite->width, sprite->height,
        flip ? fmt::format(" transform='translate({:.3f} 0) scale(-1 1)'", 2 * left + sprite->width) : "",
        Base64(cut->png));
    drawn = true;
  }

  // A square view of the area and whatever stands past it.
  double width = bounds.right - bounds.left + 2 * kMargin, height = bounds.top - bounds.bottom + 2 * kMargin;
  double side = std::max(width, height);
  // Centres the square on the bounds. A lamp within its area spans 29 by 60 with margins, so the
  // side is 60 and the view starts at x 25.5, y -43.
  double viewX = (bounds.left + bounds.right - side) / 2, viewY = -(bounds.top + bounds.bottom + side) / 2;
  // Strokes are given in multiples of this, so they look equally thick in every cell however far
  // its view is zoomed.
  double line = side / kPicture;  // one pixel, in room units
  std::string cell = fmt::format(
      "<rect x='{}' y='{}' width='{}' height='{}' rx='8' fill='#f7f5f9' stroke='#d6d1de'/>"
      "<svg x='{}' y='{}' width='{}' height='{}' viewBox='{:.3f} {:.3f} {:.3f} {:.3f}' overflow='hidden'>",
      x, y, kCellWidth, kCellHeight, x + (kCellWidth - kPicture) / 2, y + 8, kPicture, kPicture, viewX, viewY, side,
      side);
  // An item (not a room: a backdrop is larger than what shows of it) that stands past its area gets a red one.
  std::string past;
  if (area && solid && row._SlotName != "Room") {
    // How far the solid box stands past each side, negative when it keeps inside; the order must
    // match `sides`. A lamp solid up to x 69.5 against the area's 67 is listed as "right 2.5".
    const double by[] = {area->left - solid->left, solid->top - area->top, solid->right - area->right,
                         area->bottom - solid->bottom};
    const char* sides[] = {"left", "top", "right", "bottom"};
    for (size_t i = 0; i < std::size(by); ++i)
      if (by[i] > kSlack) past += fmt::format("{}{} {:.1f}", past.empty() ? "" : ", ", sides[i], by[i]);
    if (!past.empty())
      outside.push_back(fmt::format("ID_{} {}: drawn past its slot's area ({})", row._ID, row._Name, past));
  }
  if (area)
    cell += fmt::format(
        "<rect x='{:.3f}' y='{:.3f}' width='{:.3f}' height='{:.3f}' fill='#ebe7f0' stroke='{}' "
        "stroke-width='{:.3f}' stroke-dasharray='{:.3f} {:.3f}'/>",
        area->left, -area->top, area->right - area->left, area->top - area->bottom,
        past.empty() ? "#9a90ad" : "#e03c3c", line * (past.empty() ? 1.5 : 2.5), line * 6, line * 4);
  cell += images;
  // Where the item stands.
  cell += fmt::format(
      "<path d='M{0:.3f} {1:.3f}h{2:.3f}M{3:.3f} {4:.3f}v{2:.3f}' stroke='#e0457b' "
      "stroke-width='{5:.3f}' stroke-linecap='round'/>",
      px - 4 * line, -py, 8 * line, px, -py - 4 * line, line * 1.5);
  if (!drawn)
    cell += fmt::format(
        "<path d='M{0:.3f} {1:.3f}l{2:.3f} {2:.3f}M{0:.3f} {3:.3f}l{2:.3f} {4:.3f}' stroke='#e03c3c' "
        "stroke-width='{5:.3f}'/>",
        viewX + side / 4, viewY + side / 4, side / 2, viewY + side * 3 / 4, -side / 2, line * 6);
  cell += "</svg>";
  const std::string caption = row._Name;
  // Reckons 0.6 of the font size for each byte of the name and shrinks the text to fit: at a
  // picture of 200, names up to 24 bytes keep size 14 and one of 40 gets about 8.6. The max avoids
  // dividing by zero for an empty name.
  double font = std::min(14.0, (kCellWidth - 10) / (0.6 * std::max<size_t>(1, caption.size())));
  cell += fmt::format(
      "<text x='{0}' y='{1}' text-anchor='middle' font-family=\"'M PLUS 2'\" font-weight='800' font-size='{2:.1f}' "
      "fill='#2b2140'>{3}</text>"
      "<text x='{0}' y='{4}' text-anchor='middle' font-family=\"'M PLUS 2'\" font-weight='500' font-size='12' "
      "fill='#6b6280'>ID_{5} · {6}</text>",
      x + kCellWidth / 2.0, y + kPicture + 28, font, Escaped(caption), y + kPicture + 44, row._ID,
      Escaped(row._SlotName));
  return cell;
}

std::optional<AtlasIndex> LoadIndex(const fs::path& assets, const char* atlas, std::vector<std::string>& faults) {
  std::string error;
  const fs::path file = assets / "atlases" / (std::string(atlas) + ".json");
  auto index = AtlasIndex::Load(file, error);
  if (!index) faults.push_back(fmt::format("{}: {}", file.string(), error));
  return index;
}

}  // namespace

// The groups hold pointers into `rows`, which must neither go away nor be changed while they are
// in use.
std::vector<ItemGroup> ItemSheets::Groups(const std::vector<DB_RoomUpgradesRow>& rows) {
  std::vector<ItemGroup> groups;
  for (size_t era = 0; era < std::size(kEras); ++era)
    groups.push_back({fmt::format("era{}-{}.png", era + 1, FileName(kEras[era])), kEras[era], {}});
  for (size_t event = 0; event < std::size(kEvents); ++event)
    groups.push_back(
        {fmt::format("event{:02}-{}.png", event + 1, FileName(kEvents[event].title)), kEvents[event].title, {}});
  groups.push_back({"arcade.png", "Arcade", {}});
  groups.push_back({"other.png", "Other", {}});
  // Positions in `groups` as filled above: eras from 0, events from 4, Arcade at 18 and the rest
  // at 19.
  const size_t events = std::size(kEras), arcade = events + std::size(kEvents), other = arcade + 1;
  for (const DB_RoomUpgradesRow& row : rows) {
    // A row without a layout has nothing to draw and is left out like the pets.
    if (row._SlotName == "Pet" || row._Data.empty()) continue;
    size_t group = other;
    // The level is looked at before the era, so an event or Arcade row lands in its own group
    // whatever era it names.
    if (row._Level == kArcade)
      group = arcade;
    else if (row._Level <= kEvents[0].level && row._Level >= kEvents[std::size(kEvents) - 1].level)
      group = events + size_t(kEvents[0].level - row._Level);
    else if (row._Era >= 1 && row._Era <= int(std::size(kEras)))
      group = size_t(row._Era - 1);
    groups[group].rows.push_back(&row);
  }
  // Only now, since the indexes above count on every group being in its place.
  std::erase_if(groups, [](const ItemGroup& group) { return group.rows.empty(); });
  return groups;
}

SheetReport ItemSheets::Draw(const std::vector<ItemGroup>& groups, const fs::path& assets, const fs::path& out,
                             const SheetOptions& options) {
  const CellSize size{options.picture};
  const DB_RoomUpgradesRow* with = options.with;
  SheetReport report;
  std::vector<std::string>& faults = report.faults;
  auto items = LoadIndex(assets, "room_items", faults), rooms = LoadIndex(assets, "backdrops", faults);
  // Both indexes are loaded before this test, so one run reports the faults of both.
  if (!items || !rooms) return report;
  std::error_code code;
  fs::create_directories(out, code);
  if (code) return {{out.string() + ": " + code.message()}, {}};

  std::mutex mutex;
  bake::ThreadPool pool(options.jobs);
  for (const ItemGroup& group : groups) {
    // The group is captured as a pointer by value because the loop's reference is gone by the time
    // the job runs. The other captures refer to locals of Draw, which stay alive until Wait
    // returns.
    pool.Submit([&, group = &group] {
      std::vector<std::string> found, past;
      Pages itemPages(*items), roomPages(*rooms);
      const int columns = std::clamp(int(group->rows.size()), 1, kColumns);
      // Rounds up: 20 items make 8 columns and 3 lines, a sheet of 1818 by 852 pixels at a picture
      // of 200. Fewer than 8 items narrow the sheet to their number.
      const int lines = (int(group->rows.size()) + columns - 1) / columns;
      const int width = kGap + columns * (size.Width() + kGap), height = kTitle + lines * (size.Height() + kGap);
      std::string svg = fmt::format(
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' width='{0}' height='{1}'>"
          "<rect width='{0}' height='{1}' fill='#dcd8e2'/>"
          "<text x='{2}' y='32' font-family=\"'M PLUS 2'\" font-weight='800' font-size='22' fill='#2b2140'>{3}"
          " <tspan font-weight='500' font-size='15'>{4} items</tspan></text>",
          width, height, kGap, Escaped(group->title), group->rows.size());
      for (size_t i = 0; i < group->rows.size(); ++i) {
        const DB_RoomUpgradesRow& row = *group->rows[i];
        // Rooms take their sprites from the backdrop atlas and get no companion, whose parts are
        // in the other one.
        const bool room = row._SlotName == "Room";
        svg += ItemCell(row, room ? nullptr : with, room ? *rooms : *items, room ? roomPages : itemPages, size,
                        kGap + int(i % columns) * (size.Width() + kGap),
                        kTitle + int(i / columns) * (size.Height() + kGap), found, past);
      }
      svg += "</svg>";
      std::string error;
      const fs::path png = out / group->file;
      auto image = bake::SvgRenderer::Render(svg, "", width, height, {0, 0, double(width), double(height)}, error);
      if (!image || !image->WritePng(png, error)) found.push_back(png.string() + ": " + error);
      // Held only for the merge, so that rendering and writing run side by side.
      std::lock_guard lock(mutex);
      faults.insert(faults.end(), found.begin(), found.end());
      report.outside.insert(report.outside.end(), past.begin(), past.end());
    });
  }
  pool.Wait();
  // Jobs finish in any order; sorting makes the report the same from run to run. No lock is needed
  // once Wait has returned.
  std::sort(faults.begin(), faults.end());
  std::sort(report.outside.begin(), report.outside.end());
  return report;
}

}  // namespace gh::sheet
