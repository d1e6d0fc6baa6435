/*
 * Runs a sliding panel whose sections share one frame. Click_Slot picks the section and leaves the
 * movement to OpenClose, which flips m_isPanelUp and starts the tween; Slid hides the panel once
 * it has gone down.
 */
#include "core/hud/bottom_bar_v2.h"

#include "core/d.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"

namespace gh {

template <>
struct EnumTable<BottomBarV2::BottomButtonSlot> {
  using S = BottomBarV2::BottomButtonSlot;
  static constexpr std::pair<S, std::string_view> entries[] = {{S::Home, "Home"},   {S::Investments, "Investments"},
                                                               {S::Room, "Room"},   {S::TimeTravel, "TimeTravel"},
                                                               {S::Store, "Store"}, {S::None, "None"}};
};

void BottomBarV2::Click_Slot(int slot) {
  auto wanted = static_cast<BottomButtonSlot>(slot);
  // The slot is remembered after the panel closes, so the same button also reopens it. The initial
  // None (999) makes the first press on a real slot count as a change.
  if (wanted == m_CurrentSlot) {
    OpenClose();
    return;
  }
  m_CurrentSlot = wanted;
  D::Log("Switching to Slot {0} - {1}", slot, EnumName(wanted));
  for (size_t i = 0; i < Sections.size(); ++i)
    if (Node* section = Sections[i].get()) section->SetShown(static_cast<int>(i) == slot);
  // A panel already up just swaps its section without moving.
  if (!m_isPanelUp) OpenClose();
}

void BottomBarV2::OpenClose() {
  Node* panel = FrameSlider.get();
  // A raised panel goes down out of view, a lowered one comes up.
  float y = m_isPanelUp ? kUpY : kDownY;
  m_isPanelUp = !m_isPanelUp;
  if (!panel) return;
  if (m_isPanelUp) panel->SetShown(true);
  // A quick second press would otherwise leave two tweens pulling the position in opposite
  // directions.
  scene().tweens().KillTarget(*panel, TweenChannel::Position);
  Tween(*panel).Move({0, y}, 0.5f).Ease(Ease::OutQuint).OnComplete(*this, &BottomBarV2::Slid);
}

void BottomBarV2::Slid() {
  // Checks the flag again, since the slide up ends here too and must leave the panel shown.
  if (Node* panel = FrameSlider.get(); panel && !m_isPanelUp) panel->SetShown(false);
}

}  // namespace gh
