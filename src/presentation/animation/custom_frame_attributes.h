// One frame of a frame-list animation: which sprite shows and for how long. The label is for whoever reads a
// layout; the animations go by the list's order.
#pragma once

#include <string>

namespace gh {

struct CustomFrameAttributes {
  std::string frameNum;
  std::string spriteName;
  float frameTime = 0;
};

// The frame record of older layouts, kept so that they still read.
struct CustomFrameAttributesV1 {
  std::string spriteName;
  float frameTime = 0;
};

}  // namespace gh
