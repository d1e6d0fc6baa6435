// For a button whose press must not move or recolour anything: it stops the button's own press reaction.
#pragma once
#include "engine/scene/component.h"

namespace gh {

class TweenTargetFix : public Component {
 public:
  void Setup() override;
};

}  // namespace gh
