/*
 * Parse streams the XML through GLib's markup parser into an SvgSourceReader, which fills the
 * SvgSource as elements open; Finish then checks what is known only once the whole document is
 * read. StartElement and EndElement keep the depth that tells the root, its children and deeper
 * elements apart. Faults travel as strings, empty meaning none, and one found while parsing
 * becomes a GError that stops the parser. Sprites, Animations and IconCss later work from the
 * stored frames and parts alone, without reading the text again.
 */
#include "bake/svg_source.h"

#include <fmt/format.h>
#include <glib.h>

#include <charconv>
#include <set>
#include <string_view>

namespace gh::bake {
namespace {

// Children of the root that draw nothing themselves, so they may stand outside the parts of a file with parts.
bool DrawsNothing(std::string_view element) {
  // Names are compared exactly, so an element not listed here, such as an empty g, counts as
  // drawing.
  static constexpr std::string_view kNames[] = {"defs",           "style",          "title",   "desc",     "metadata",
                                                "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
                                                "filter",         "symbol",         "marker",  "script"};
  if (element.find(':') != std::string_view::npos) return true;  // an editor's own element, such as its view
  for (std::string_view name : kNames)
    if (element == name) return true;
  return false;
}

// Numbers apart by spaces or commas, as SVG writes them.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  std::vector<double> numbers;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    while (at < end && (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
    // Blank text ends here with an empty list, not a failure, so callers check the count as well.
    if (at == end) break;
    double value = 0;
    auto [next, code] = std::from_chars(at, end, value);
    // Reading stops at the first character that cannot continue a number: "10-5" gives 10 and -5,
    // while "10px" fails on the next pass, at the p.
    if (code != std::errc() || next == at) return std::nullopt;
    numbers.push_back(value);
    at = next;
  }
  return numbers;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [next, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must take up the whole text, so "12a" is refused, as is a value too large for an
  // int.
  if (code != std::errc() || next != text.data() + text.size() || text.empty()) return std::nullopt;
  // The style sheet compares frame numbers as text: "07" would never match the selector for frame
  // 7.
  if (text.size() > 1 && text[0] == '0') return std::nullopt;  // frame lists are matched as written
  return value;
}

// The ~= operator matches one whole word of a blank-separated list: for frame 1, "0 1" stays and
// "10" is hidden. Elements without data-frame show in every frame. Doubled braces are fmt's escape
// for single ones.
std::string HideOtherFrames(int frame) {
  return fmt::format("[data-frame]:not([data-frame~=\"{}\"]){{display:none!important}}", frame);
}

// Only children of the root that carry data-part are hidden, so shared ones without it, such as
// defs, stay as they are for every part.
std::string HideOtherParts(const std::string& part) {
  return fmt::format(":root>[data-part]:not([data-part=\"{}\"]){{display:none!important}}", part);
}

}  // namespace

// The test is ASCII only, whatever the locale, so accented letters are refused.
bool IsSpriteName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!g_ascii_isalnum(c) && c != '-' && c != '_' && c != '.' && c != '!') return false;
  return true;
}

// Stands outside the unnamed namespace because SvgSource names it as a friend, which lets it fill
// the private members. It holds a reference, so the source must outlive it.
struct SvgSourceReader {
  SvgSource& source;
  // Elements open around the one being read: 0 for the root, 1 for its children.
  int depth = 0;
  bool sawRoot = false;
  std::string partHere;      // the part the element being read belongs to
  std::string outsideParts;  // the first drawing element that stands outside every part
  std::vector<std::string> frameLists;
  std::set<std::string> partsWithFrames;

  // `names` and `values` run in parallel and a null name ends them. Attributes may come in any
  // order, so checks that compare two of them wait for Finish; unknown ones are passed over.
  std::string Root(const char** names, const char** values) {
    bool hasViewBox = false;
    for (int i = 0; names[i]; ++i) {
      std::string_view name = names[i], value = values[i];
      if (name == "viewBox") {
        auto numbers = Numbers(value);
        if (!numbers || numbers->size() != 4 || (*numbers)[2] <= 0 || (*numbers)[3] <= 0)
          return "viewBox must be four numbers with a width and a height above zero";
        source._viewBox = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
        hasViewBox = true;
      } else if (name == "data-frames") {
        auto frames = WholeNumber(value);
        // Zero is refused because _frames uses it to mean that the file is not an animation.
        if (!frames || *frames < 1 || *frames > 999) return "data-frames must be a count from 1 to 999";
        source._frames = *frames;
      } else if (name == "data-icon") {
        // One name, or several apart by blanks: the first is the icon, the others the same drawing again.
        std::vector<std::string> icons;
        for (size_t at = 0; at < value.size();) {
          // Without a further blank, find gives npos and min turns it into the end of the text. In
          // "coin  gem" the passes give "coin", then an empty stretch that is skipped, then "gem".
          const size_t end = std::min(value.find(' ', at), value.size());
          if (end > at) icons.emplace_back(value.substr(at, end - at));
          at = end + 1;
        }
        if (icons.empty()) return "data-icon needs a sprite name";
        for (const std::string& icon : icons)
          if (!IsSpriteName(icon)) return fmt::format("data-icon \"{}\" is not a sprite name", icon);
        source._icon = icons.front();
        source._iconAliases.assign(icons.begin() + 1, icons.end());
      } else if (name == "data-icon-view") {
        auto numbers = Numbers(value);
        if (!numbers || numbers->size() != 4 || (*numbers)[2] <= 0 || (*numbers)[3] <= 0)
          return "data-icon-view must be four numbers: x y width height";
        source._iconView = SvgBox{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
      } else if (name == "data-slices") {
        auto numbers = Numbers(value);
        if (!numbers || numbers->size() != 4) return "data-slices must be four numbers: left top right bottom";
        for (double border : *numbers)
          if (border < 0) return "data-slices cannot be below zero";
        source._slices = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
      } else if (name == "data-unit") {
        if (value == "room")
          source._unit = SvgUnit::Room;
        else if (value == "interface")
          source._unit = SvgUnit::Interface;
        else
          return "data-unit must be room or interface";
      }
    }
    if (!hasViewBox) return "the root needs a viewBox: it is the sprite's size";
    return {};
  }

  std::string Element(std::string_view element, const char** names, const char** values) {
    if (depth == 0) {
      if (element != "svg") return "the root element must be <svg>";
      sawRoot = true;
      return Root(names, values);
    }
    if (depth == 1) {
      // A child without data-part must not inherit the part of the sibling before it.
      partHere.clear();
      for (int i = 0; names[i]; ++i) {
        if (std::string_view(names[i]) != "data-part") continue;
        std::string part = values[i];
        if (!IsSpriteName(part)) return fmt::format("data-part \"{}\" is not a sprite name", part);
        // Sprite names are built from part names, so a repeat would give two sprites the same
        // name.
        for (const auto& known : source._parts)
          if (known.name == part) return fmt::format("the part {} is there twice", part);
        source._parts.push_back({part});
        partHere = part;
      }
      // Only noted here, since the first part may come later in the file; Finish makes it a fault
      // if there are parts.
      if (partHere.empty() && !DrawsNothing(element) && outsideParts.empty()) outsideParts = element;
    }
    for (int i = 0; names[i]; ++i) {
      std::string_view name = names[i];
      if (name == "data-part" && depth > 1) return "data-part belongs on children of the root only";
      if (name == "data-frame") {
        frameLists.emplace_back(values[i]);
        // partHere is set by now, so a data-frame on the part's own element counts like one deeper
        // inside it.
        if (!partHere.empty()) partsWithFrames.insert(partHere);
      }
    }
    return {};
  }

  std::string Finish() {
    if (!sawRoot) return "there is no <svg> element";
    for (const std::string& list : frameLists) {
      if (source._frames == 0) return "data-frame needs data-frames on the root";
      gchar** frames = g_strsplit_set(list.c_str(), " \t\r\n", -1);
      int named = 0;
      bool valid = true;
      for (gchar** frame = frames; *frame; ++frame) {
        // A run of blanks splits into empty strings: "0  2" gives "0", "" and "2".
        if (**frame == 0) continue;
        auto number = WholeNumber(*frame);
        // With data-frames="4" the highest number allowed is 3. The result is gathered, not
        // returned at once, so that the split list is freed first.
        valid = valid && number && *number < source._frames;
        ++named;
      }
      g_strfreev(frames);
      // A list that names no frame would hide its element in every frame, so it is a fault too.
      if (!valid || named == 0)
        return fmt::format("data-frame=\"{}\": frames are numbered 0 to {}", list, source._frames - 1);
    }
    if (!source._parts.empty() && !outsideParts.empty())
      return fmt::format("<{}> is drawn outside every part; in a file with parts, everything drawn belongs to one",
                         outsideParts);
    for (auto& part : source._parts) part.animated = partsWithFrames.count(part.name) > 0;
    const SvgSlices& s = source._slices;
    // Borders may meet but not overlap: on a width of 40, left 20 and right 20 pass, 20 and 21 do
    // not.
    if (s.left + s.right > source._viewBox.width || s.top + s.bottom > source._viewBox.height)
      return "data-slices are wider or taller than the sprite";
    return {};
  }
};

namespace {

// Parse knows the reader's own faults by this domain and code. The literal form keeps a percent
// sign in the message from being read as a format.
void Fault(GError** error, const std::string& message) {
  g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, message.c_str());
}

void StartElement(GMarkupParseContext*, const char* element, const char** names, const char** values, void* data,
                  GError** error) {
  auto& reader = *static_cast<SvgSourceReader*>(data);
  std::string fault = reader.Element(element, names, values);
  if (!fault.empty()) return Fault(error, fault);
  // Raised only after Element has run, so that Element sees the depth of its parent's content.
  ++reader.depth;
}

void EndElement(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& reader = *static_cast<SvgSourceReader*>(data);
  // Back at 1, a child of the root has just closed, and its part with it.
  if (--reader.depth == 1) reader.partHere.clear();
}

}  // namespace

std::optional<SvgSource> SvgSource::Parse(std::string text, std::string name, std::string& error) {
  if (!IsSpriteName(name)) {
    error = fmt::format("\"{}\" is not a sprite name: use letters, digits, '-', '_', '.' and '!'", name);
    return std::nullopt;
  }
  SvgSource source;
  source._name = std::move(name);
  SvgSourceReader reader{source};
  GMarkupParser parser{StartElement, EndElement, nullptr, nullptr, nullptr};
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, GMarkupParseFlags(0), &reader, nullptr);
  GError* failure = nullptr;
  // The second call catches a document that breaks off with elements still open; it runs only if
  // the first succeeded.
  bool read = g_markup_parse_context_parse(context, text.data(), gssize(text.size()), &failure) &&
              g_markup_parse_context_end_parse(context, &failure);
  if (!read) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    // GLib's syntax errors already give their position in the message, so the line is added only
    // to the reader's faults.
    bool ours = failure->code == G_MARKUP_ERROR_INVALID_CONTENT && failure->domain == G_MARKUP_ERROR;
    error = ours ? fmt::format("line {}: {}", line, failure->message) : failure->message;
    g_error_free(failure);
    g_markup_parse_context_free(context);
    return std::nullopt;
  }
  g_markup_parse_context_free(context);
  // On success this also clears whatever the caller had in `error`.
  error = reader.Finish();
  if (!error.empty()) return std::nullopt;
  // Moved only now, because the parser was reading from this text.
  source._text = std::move(text);
  return source;
}

// The icon of an animated file is its frame 0, with all parts together.
std::string SvgSource::IconCss() const {
  std::string css = "[data-no-icon]{display:none!important}";
  if (_frames > 0) css += HideOtherFrames(0);
  return css;
}

// A file "coin" with two frames gives coin00 and coin01; with an animated part "arm" it gives
// coin_arm00 and coin_arm01. Two digits are the least, so frame 100 ends in 100.
std::vector<SvgSprite> SvgSource::Sprites() const {
  std::vector<SvgSprite> sprites;
  auto frames = [&](const std::string& base, const std::string& css) {
    for (int frame = 0; frame < _frames; ++frame)
      sprites.push_back({fmt::format("{}{:02}", base, frame), css + HideOtherFrames(frame)});
  };
  if (_parts.empty()) {
    if (_frames > 0)
      frames(_name, "");
    else
      sprites.push_back({_name, ""});
    return sprites;
  }
  for (const Part& part : _parts) {
    std::string base = _name + "_" + part.name;
    // A part without data-frame looks the same in every frame, so one sprite does even when the
    // file has frames.
    if (part.animated)
      frames(base, HideOtherParts(part.name));
    else
      sprites.push_back({base, HideOtherParts(part.name)});
  }
  return sprites;
}

// The names must equal the bases that Sprites puts before the frame numbers, or the frames would
// not be found.
std::vector<SvgAnimation> SvgSource::Animations() const {
  std::vector<SvgAnimation> animations;
  if (_frames == 0) return animations;
  if (_parts.empty()) animations.push_back({_name, _frames});
  for (const Part& part : _parts)
    if (part.animated) animations.push_back({_name + "_" + part.name, _frames});
  return animations;
}

}  // namespace gh::bake
