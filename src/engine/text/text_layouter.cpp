#include "engine/text/text_layouter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/text/text_tags.h"

namespace gh {
namespace {

constexpr int kUnbounded = INT_MAX / 4;

// A character's fill: the label's colour, or inside a colour tag the tag's (as the style shows it), with the label's
// transparency on top of the tag's.
Color FillColour(const TextStyle& style, const TaggedChar& ch) {
  if (!ch.tagged) return style.color;
  const auto byte = [](float channel) { return static_cast<uint32_t>(std::lround(channel * 255)); };
  const uint32_t rgb = byte(ch.color.r) << 16 | byte(ch.color.g) << 8 | byte(ch.color.b);
  Color shown = ch.color.WithAlpha(1);
  for (const TagColour& entry : style.tagColours)
    if (entry.tag == rgb) shown = entry.shown;
  return shown.WithAlpha(shown.a * ch.color.a * style.color.a);
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

// Chinese, Japanese and Korean text may break between any two characters.
bool BreaksAnywhere(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

struct LineSpan {
  size_t begin = 0;
  size_t end = 0;  // one past the last character shown; trailing spaces are not shown
  int width = 0;
};

// The text at one pixel size, broken into lines. All lengths are whole pixels.
struct Arrangement {
  int pixelSize = 0;
  int supSize = 0;
  int outline = 0;
  LineMetrics line;
  int pitch = 0;
  std::vector<int> advance;
  std::vector<int> kerning;        // between a character and the one before it, left out at the start of a line
  std::vector<int> overhangLeft;   // ink left of the pen, which a line that starts with it must make room for
  std::vector<int> overhangRight;  // ink right of the advance
  std::vector<LineSpan> lines;
  bool cutWord = false;  // a word wider than the line had to be cut

  int Height(size_t count) const {
    return count == 0 ? 0 : static_cast<int>(count - 1) * pitch + line.ascent + line.descent + 2 * outline;
  }
  int Width(size_t count) const {
    int widest = 0;
    for (size_t n = 0; n < count; ++n) widest = std::max(widest, lines[n].width);
    return count == 0 ? 0 : widest + 2 * outline;
  }
  // How far character i's own advance moves the pen, on a line that starts at `begin`.
  int Step(size_t begin, size_t i) const { return advance[i] + (i > begin ? kerning[i] : 0); }
};

class Arranger {
 public:
  Arranger(FontMetrics& fonts, const std::vector<TaggedChar>& chars, const TextStyle& style, float scale)
      : _fonts(fonts), _chars(chars), _style(style), _scale(scale) {}

  Arrangement Arrange(int pixelSize, int maxWidth) const {
    Arrangement a;
    a.pixelSize = pixelSize;
    a.supSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * TextLayouter::kSupScale)));
    a.outline = _style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(_style.outlineWidth * _scale))) : 0;
    // Type set larger by a size tag makes its lines as tall as it needs.
    int tallest = pixelSize;
    for (size_t i = 0; i < _chars.size(); ++i) tallest = std::max(tallest, SizeOf(a, i));
    a.line = _fonts.Line(_style.weight, tallest);
    a.pitch = static_cast<int>(std::lround(static_cast<float>(a.line.lineSkip) * _style.lineSpacing));
    Measure(a);
    Break(a, maxWidth - 2 * a.outline);
    return a;
  }

  int SizeOf(const Arrangement& a, size_t i) const {
    const TaggedChar& ch = _chars[i];
    if (ch.size <= 0 || _style.size <= 0) return ch.sup ? a.supSize : a.pixelSize;
    // A size tag keeps its ratio to the label's size, also when the label shrinks to fit.
    const float size = static_cast<float>(a.pixelSize) * ch.size / _style.size * (ch.sup ? TextLayouter::kSupScale : 1);
    return std::max(1, static_cast<int>(std::lround(size)));
  }

 private:
  void Measure(Arrangement& a) const {
    a.advance.assign(_chars.size(), 0);
    a.kerning.assign(_chars.size(), 0);
    a.overhangLeft.assign(_chars.size(), 0);
    a.overhangRight.assign(_chars.size(), 0);
    for (size_t i = 0; i < _chars.size(); ++i) {
      if (_chars[i].code == U'\n') continue;
      int size = SizeOf(a, i);
      a.advance[i] = _fonts.Advance(_style.weight, size, _chars[i].code);
      if (!IsSpace(_chars[i].code)) {
        GlyphBox box = _fonts.Box({_chars[i].code, static_cast<uint16_t>(size), _style.weight, 0});
        if (box.width > 0) {
          a.overhangLeft[i] = std::max(0, -box.left);
          a.overhangRight[i] = std::max(0, box.left + box.width - a.advance[i]);
        }
      }
      if (i > 0 && _chars[i - 1].code != U'\n' && SizeOf(a, i - 1) == size)
        a.kerning[i] = _fonts.Kerning(_style.weight, size, _chars[i - 1].code, _chars[i].code);
    }
  }

  size_t TrimEnd(size_t begin, size_t end) const {
    while (end > begin && IsSpace(_chars[end - 1].code)) --end;
    return end;
  }

  void Push(Arrangement& a, size_t begin, size_t end) const {
    end = TrimEnd(begin, end);
    int width = 0;
    for (size_t i = begin; i < end; ++i) width += a.Step(begin, i);
    if (end > begin) width += a.overhangLeft[begin] + a.overhangRight[end - 1];
    a.lines.push_back({begin, end, width});
  }

  // Greedy: a line takes words while they fit and breaks after its last space (or between two CJK characters); a
  // word is cut only when it alone is wider than the line.
  void Break(Arrangement& a, int maxWidth) const {
    const size_t count = _chars.size();
    size_t begin = 0, i = 0;
    int pen = 0;
    size_t breakAt = SIZE_MAX;  // where a new line may start; none yet on this line
    auto startLine = [&](size_t at) {
      begin = at;
      while (begin < count && IsSpace(_chars[begin].code)) ++begin;
      i = begin;
      pen = 0;
      breakAt = SIZE_MAX;
    };
    startLine(0);
    while (i < count) {
      char32_t code = _chars[i].code;
      if (code == U'\n') {
        Push(a, begin, i);
        startLine(i + 1);
        continue;
      }
      if (IsSpace(code)) {
        breakAt = i + 1;
      } else {
        if (i > begin && !IsSpace(_chars[i - 1].code) && (BreaksAnywhere(code) || BreaksAnywhere(_chars[i - 1].code)))
          breakAt = i;
        if (i > begin && a.overhangLeft[begin] + pen + a.Step(begin, i) + a.overhangRight[i] > maxWidth) {
          if (breakAt != SIZE_MAX) {
            size_t next = breakAt;
            Push(a, begin, next);
            startLine(next);
          } else {
            a.cutWord = true;
            Push(a, begin, i);
            startLine(i);
          }
          continue;
        }
      }
      pen += a.Step(begin, i);
      ++i;
    }
    if (begin < count || (count > 0 && _chars.back().code == U'\n')) Push(a, begin, count);
  }

  FontMetrics& _fonts;
  const std::vector<TaggedChar>& _chars;
  const TextStyle& _style;
  float _scale;
};

// How much of the spare room goes before the text for this alignment: none, half or all.
int AlignShare(TextAlign align, int room, bool horizontal) {
  int step = horizontal ? static_cast<int>(align) % 3 : static_cast<int>(align) / 3;
  return step == 0 ? 0 : step == 1 ? room / 2 : room;
}

int Floor(float units, float scale) { return static_cast<int>(std::floor(units * scale + 1e-3f)); }

// The source text with a line break at every soft break of the shown lines, cut after the last one shown.
std::string Wrapped(std::string_view text, const std::vector<TaggedChar>& chars, const Arrangement& a, size_t shown,
                    bool truncated) {
  std::string out(text);
  if (truncated)
    out.resize(shown == 0                              ? 0
               : a.lines[shown - 1].end < chars.size() ? chars[a.lines[shown - 1].end].offset
                                                       : text.size());
  for (size_t n = shown; n-- > 1;) {
    size_t begin = a.lines[n].begin, end = a.lines[n - 1].end;
    if (begin >= chars.size() || chars[begin - 1].code == U'\n') continue;
    if (begin == end) {
      out.insert(chars[begin].offset, 1, '\n');
      continue;
    }
    // The spaces between the two lines give way to one line break (unless a line break is among them already);
    // tags among them stay.
    bool hard = false;
    for (size_t i = end; i < begin; ++i) hard = hard || chars[i].code == U'\n';
    for (size_t i = begin; i-- > end;) {
      if (!IsSpace(chars[i].code)) continue;
      if (i == end && !hard)
        out.replace(chars[i].offset, chars[i].length, "\n");
      else
        out.erase(chars[i].offset, chars[i].length);
    }
  }
  return out;
}

}  // namespace

TextLayout TextLayouter::Layout(FontMetrics& fonts, std::string_view text, const TextStyle& style, Vec2 maxSize,
                                TextOverflow overflow, float pixelsPerUnit) {
  const float s = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  const std::vector<TaggedChar> chars = TextTags::Parse(text);
  const Arranger arranger(fonts, chars, style, s);
  const int maxWidth = maxSize.x > 0 ? Floor(maxSize.x, s) : kUnbounded;
  const int maxHeight = maxSize.y > 0 ? Floor(maxSize.y, s) : kUnbounded;
  const size_t maxLines = style.maxLines > 0 ? static_cast<size_t>(style.maxLines) : SIZE_MAX;
  const int wrapWidth = style.maxLines == 1 ? kUnbounded : maxWidth;

  const int fullSize = std::max(1, static_cast<int>(std::lround(style.size * s)));
  Arrangement a = arranger.Arrange(fullSize, wrapWidth);
  if (overflow == TextOverflow::ShrinkToFit) {
    auto fits = [&](const Arrangement& x) {
      return !x.cutWord && x.lines.size() <= maxLines && x.Width(x.lines.size()) <= maxWidth &&
             x.Height(x.lines.size()) <= maxHeight;
    };
    if (!fits(a)) {
      // The largest size that fits. A smaller size never needs more room, so a binary search finds it; when even
      // the smallest does not fit, it is used and cut like Clamp.
      Arrangement best = arranger.Arrange(1, wrapWidth);
      for (int low = 2, high = fullSize - 1; low <= high;) {
        int mid = (low + high) / 2;
        Arrangement trial = arranger.Arrange(mid, wrapWidth);
        if (fits(trial)) {
          best = std::move(trial);
          low = mid + 1;
        } else {
          high = mid - 1;
        }
      }
      a = std::move(best);
    }
  }

  TextLayout layout;
  layout.pixelsPerUnit = s;
  layout.fontSize = static_cast<float>(a.pixelSize) / s;
  size_t shown = std::min(a.lines.size(), maxLines);
  if (overflow != TextOverflow::Wrap)
    while (shown > 0 && a.Height(shown) > maxHeight) --shown;
  layout.truncated = shown < a.lines.size();

  const int widthPx = a.Width(shown), heightPx = a.Height(shown);
  layout.size = {static_cast<float>(widthPx) / s, static_cast<float>(heightPx) / s};
  const int boxW = maxSize.x > 0 ? maxWidth : widthPx;
  const int boxH = maxSize.y <= 0                   ? heightPx
                   : overflow == TextOverflow::Wrap ? std::max(maxHeight, heightPx)
                                                    : maxHeight;
  layout.box = {static_cast<float>(boxW) / s, static_cast<float>(boxH) / s};

  // Whole pixels from the box's top-left corner, y down, turned into units about the box's centre.
  const float halfW = static_cast<float>(boxW) / 2, halfH = static_cast<float>(boxH) / 2;
  auto toUnits = [&](int x, int y, const GlyphBox& box) {
    return Rect{(static_cast<float>(x + box.left) - halfW) / s,
                (halfH - static_cast<float>(y + box.top + box.height)) / s, static_cast<float>(box.width) / s,
                static_cast<float>(box.height) / s};
  };
  const int top = a.outline + AlignShare(style.align, boxH - heightPx, false);
  const int raise = static_cast<int>(std::lround(static_cast<float>(a.pixelSize) * kSupRaise));
  std::vector<GlyphQuad> fills;
  for (size_t n = 0; n < shown; ++n) {
    const LineSpan& span = a.lines[n];
    const int baseline = top + a.line.ascent + static_cast<int>(n) * a.pitch;
    int pen = a.outline + AlignShare(style.align, boxW - 2 * a.outline - span.width, true) +
              (span.end > span.begin ? a.overhangLeft[span.begin] : 0);
    TextLine line{{}, static_cast<float>(span.width) / s, (halfH - static_cast<float>(baseline)) / s};
    for (size_t i = span.begin; i < span.end; ++i) {
      const TaggedChar& ch = chars[i];
      line.text.append(text.substr(ch.offset, ch.length));
      const int origin = pen + (i > span.begin ? a.kerning[i] : 0);
      pen += a.Step(span.begin, i);
      if (IsSpace(ch.code)) continue;
      const auto size = static_cast<uint16_t>(arranger.SizeOf(a, i));
      const int y = ch.sup ? baseline - raise : baseline;
      GlyphKey key{ch.code, size, style.weight, 0};
      if (GlyphBox box = fonts.Box(key); box.width > 0 && box.height > 0)
        fills.push_back({toUnits(origin, y, box), key, FillColour(style, ch)});
      if (a.outline > 0) {
        GlyphKey ring{ch.code, size, style.weight, static_cast<uint8_t>(std::min(a.outline, 255))};
        Color colour = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a * ch.color.a);
        if (GlyphBox box = fonts.Box(ring); box.width > 0 && box.height > 0)
          layout.quads.push_back({toUnits(origin, y, box), ring, colour});
      }
    }
    layout.lines.push_back(std::move(line));
  }
  layout.quads.insert(layout.quads.end(), fills.begin(), fills.end());
  layout.wrapped = Wrapped(text, chars, a, shown, layout.truncated);
  return layout;
}

}  // namespace gh
