// A rounded box drawn from shapes: a fill, an optional dark outline, a darker lip below it (the chunky buttons and
// cards of the interface) and a soft highlight on its upper half.
#pragma once

#include "engine/ui/widget.h"

namespace gh {

class Box : public Widget {
 public:
  float radius = 12;
  Color outline = Color::Rgb(0x2b2140);
  float outline_width = 0;  // units; 0 draws none
  Color lip = Color::Rgb(0, 0);
  float lip_height = 0;  // units the lip shows below the face
  float highlight = 0;   // alpha of the white band on the face's upper part

  void Draw(Renderer& renderer, float group_alpha) const override;
};

}  // namespace gh
