/*
 * Turns a tagged text into one record per visible character in a single left-to-right pass.
 * Recognised tags yield no record but change the state that later characters copy: a stack of
 * colours, a stack of sizes and a superscript flag. Whatever fails to match as a tag falls through
 * to the UTF-8 decoder and is shown. Offsets point into the source, so the caller must keep that
 * text to read the characters' bytes.
 */
#include "engine/text/text_tags.h"

#include <utf8cpp/utf8.h>

#include <optional>

namespace gh {
namespace {

std::optional<uint32_t> Hex(std::string_view digits) {
  uint32_t value = 0;
  for (char ch : digits) {
    int digit;
    if (ch >= '0' && ch <= '9') {
      digit = ch - '0';
    } else if (ch >= 'a' && ch <= 'f') {
      digit = ch - 'a' + 10;
    } else if (ch >= 'A' && ch <= 'F') {
      digit = ch - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

// Folds ASCII capitals of the first argument only, so the second must be given in lower case.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// The size of "<size=34>" (also "<size=12.5>"); none for anything else.
std::optional<float> SizeTag(std::string_view tag) {
  constexpr std::string_view kOpen = "<size=";
  if (tag.size() <= kOpen.size() + 1 || !SameLetters(tag.substr(0, kOpen.size()), kOpen) || tag.back() != '>')
    return std::nullopt;
  const std::string_view digits = tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1);
  float value = 0, scale = 0;
  for (char ch : digits) {
    // Scale is 0 before the point, then the place value of the last digit read: "12.5" goes 1, 12,
    // then 12 + 0.1 * 5. A second point is refused.
    if (ch == '.' && scale == 0) {
      scale = 1;
    } else if (ch >= '0' && ch <= '9') {
      if (scale > 0) scale /= 10;
      value = scale > 0 ? value + scale * static_cast<float>(ch - '0') : value * 10 + static_cast<float>(ch - '0');
    } else {
      return std::nullopt;
    }
  }
  // Zero must not get through, as a size of 0 in TaggedChar means that no size tag applies.
  if (value <= 0 || value > 1000) return std::nullopt;
  return value;
}

}  // namespace

std::vector<TaggedChar> TextTags::Parse(std::string_view text) {
  std::vector<TaggedChar> out;
  std::vector<Color> colours;
  std::vector<float> sizes;
  bool sup = false;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '<') {
      const size_t close = text.find('>', at + 1);
      // Without a closing bracket the tag is empty and matches neither form below, so close + 1 is
      // never computed from npos.
      const std::string_view tag = close == std::string_view::npos ? "" : text.substr(at, close - at + 1);
      if (auto size = SizeTag(tag)) {
        sizes.push_back(*size);
        at = close + 1;
        continue;
      }
      if (SameLetters(tag, "</size>")) {
        if (!sizes.empty()) sizes.pop_back();
        at = close + 1;
        continue;
      }
    }
    if (text[at] == '[') {
      size_t close = text.find(']', at + 1);
      if (close != std::string_view::npos) {
        std::string_view inner = text.substr(at + 1, close - at - 1);
        bool known = true;
        if (inner == "-") {
          if (!colours.empty()) colours.pop_back();
        } else if (SameLetters(inner, "sup")) {
          sup = true;
        } else if (SameLetters(inner, "/sup")) {
          sup = false;
        } else if (auto rgb = inner.size() == 6 ? Hex(inner) : std::nullopt) {
          // Six digits get an opaque alpha byte: FF8000 becomes 0xFF8000FF.
          colours.push_back(Color::Hex(*rgb << 8 | 0xff));
        } else if (auto rgba = inner.size() == 8 ? Hex(inner) : std::nullopt) {
          colours.push_back(Color::Hex(*rgba));
        } else {
          // Only the bracket itself then becomes text, so in "[a[sup]" the inner tag still counts.
          known = false;
        }
        if (known) {
          at = close + 1;
          continue;
        }
      }
    }
    auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
    char32_t code;
    try {
      code = utf8::next(it, text.end());
    } catch (const utf8::exception&) {
      code = U'\uFFFD';
      // Steps one byte past the start, so decoding resumes at the next byte and the loop always
      // advances.
      it = text.begin() + static_cast<std::ptrdiff_t>(at) + 1;
    }
    auto length = static_cast<uint32_t>(it - text.begin()) - static_cast<uint32_t>(at);
    out.push_back({code, colours.empty() ? kWhite : colours.back(), !colours.empty(), sup,
                   sizes.empty() ? 0 : sizes.back(), static_cast<uint32_t>(at), length});
    at += length;
  }
  return out;
}

std::string TextTags::Strip(std::string_view text) {
  std::string plain;
  // Copies source bytes, not decoded codes, so malformed bytes come through unchanged.
  for (const TaggedChar& ch : Parse(text)) plain.append(text.substr(ch.offset, ch.length));
  return plain;
}

}  // namespace gh
