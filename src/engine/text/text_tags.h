// Reads the inline tags of a text: [RRGGBB] and [RRGGBBAA] (hex digits in either case) start a colour that
// takes the place of the label's own, [-] goes back to the colour before it, [sup] and [/sup] raise and shrink the
// characters between them, and <size=34> ... </size> sets their type size in units, next to the label's own (a
// label that shrinks to fit shrinks them alike). Tags need not be closed. Any other bracket is ordinary text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace gh {

struct TaggedChar {
  char32_t code = 0;
  Color color;          // the tag colour, white outside any tag
  bool tagged = false;  // inside a colour tag
  bool sup = false;
  float size = 0;       // the size tag's, in units; 0 for the label's own
  uint32_t offset = 0;  // where the character's bytes start in the source text
  uint32_t length = 0;
};

class TextTags {
 public:
  // Broken UTF-8 gives U+FFFD for each bad byte, never an error.
  static std::vector<TaggedChar> Parse(std::string_view text);
  // The text as shown, without its tags.
  static std::string Strip(std::string_view text);
};

}  // namespace gh
