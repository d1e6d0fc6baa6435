// The delivery drone over the room: its hovering and dropping sprites, the box that falls with its label, and the
// box's opening animation. The layer is scaled so that the drone's flight reaches past both screen edges.
#pragma once

namespace gh {

class Node;
class PanelMain;
class ShippingBox;

ShippingBox& BuildDroneScreen(Node& ui, PanelMain& main);

}  // namespace gh
