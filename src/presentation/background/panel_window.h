// A window panel with a soft clip and a drifting tiled background, set up again whenever the screen changes size.
#pragma once

#include "engine/base/math.h"
#include "presentation/background/tile_scroller.h"

namespace gh {

class Panel;

class PanelWindow : public TileScroller {
 public:
  Handle<Panel> panelMain;
  // The clip's soft edge in units; the renderer clips hard, so it is kept for whoever draws soft edges.
  Vec2 clipSoftness{10, 0};

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

 protected:
  Sequence ResetBGScrollCR() override;

 private:
  void SetClip(float centreY);
};

}  // namespace gh
