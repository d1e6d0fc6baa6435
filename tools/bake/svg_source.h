// One SVG source read for baking: its size and origin, what its data- attributes ask for, and the sprites it makes
// (each frame, each part, its icon) with the style sheet that draws each of them from the same document.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gh::bake {

struct SvgBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// data-unit on the root: a ui sprite drawn in room units, or the other way round.
enum class SvgUnit { AtlasDefault, Room, Interface };

struct SvgSprite {
  std::string name;
  std::string css;  // hides what this sprite leaves out
};

struct SvgAnimation {
  std::string name;  // its frames are the sprites name00, name01, ...
  int frames = 0;
};

struct SvgSlices {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

class SvgSource {
 public:
  // `name` is the sprite name the file gives (its file name without .svg). On a fault, says why and where.
  static std::optional<SvgSource> Parse(std::string text, std::string name, std::string& error);

  const std::string& Text() const { return _text; }
  const std::string& Name() const { return _name; }
  const SvgBox& ViewBox() const { return _viewBox; }
  SvgUnit Unit() const { return _unit; }
  const SvgSlices& Slices() const { return _slices; }
  // Empty when the drawing has no icon.
  const std::string& Icon() const { return _icon; }
  // Further names of the same icon, for screens that know it by another name.
  const std::vector<std::string>& IconAliases() const { return _iconAliases; }
  // The region the icon shows: data-icon-view, or the whole drawing.
  const SvgBox& IconView() const { return _iconView ? *_iconView : _viewBox; }
  std::string IconCss() const;

  std::vector<SvgSprite> Sprites() const;
  std::vector<SvgAnimation> Animations() const;

 private:
  struct Part {
    std::string name;
    bool animated = false;  // holds a data-frame, so it is drawn once per frame
  };
  friend struct SvgSourceReader;

  std::string _text;
  std::string _name;
  SvgBox _viewBox;
  SvgUnit _unit = SvgUnit::AtlasDefault;
  SvgSlices _slices;
  std::string _icon;
  std::vector<std::string> _iconAliases;
  std::optional<SvgBox> _iconView;
  int _frames = 0;  // zero: not an animation
  std::vector<Part> _parts;
};

// Whether a text may name a sprite: letters, digits, '-', '_', '.' and '!' (a design table names one "Hardcore!"),
// so that it is safe in file names and in the quoted values of style sheets alike.
bool IsSpriteName(std::string_view name);

}  // namespace gh::bake
