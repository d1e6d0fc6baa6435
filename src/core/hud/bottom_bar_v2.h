// A panel that slides up from the bottom of the screen with one section per slot: pressing a slot shows its section,
// pressing the same slot again slides the panel down.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;

class BottomBarV2 : public Component {
 public:
  enum class BottomButtonSlot : int32_t { Home = 0, Investments = 1, Room = 2, TimeTravel = 3, Store = 4, None = 999 };

  // Set by the screen.
  Handle<Node> FrameSlider;
  std::vector<Handle<Node>> Sections;  // one per slot

  BottomButtonSlot m_CurrentSlot = BottomButtonSlot::None;
  bool m_isPanelUp = false;

  static constexpr float kUpY = -1400, kDownY = 220;

  void Click_Slot(int slot);
  void OpenClose();

 private:
  void Slid();
};

}  // namespace gh
