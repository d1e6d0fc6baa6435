// The room under the HUD: the era's backdrop and furniture in their slots, and the player's character seated at the
// desk in its three rigs (idle, typing, typing fast). The room takes no taps of its own except on the character.
#pragma once

namespace gh {

class Avatar;
class Node;

// Builds the room under the play screen's node (below its mining area) and returns the character.
Avatar& BuildRoomScreen(Node& playScreen);

// One drawing of the character, standing at the rig's point: the parts of every look, back to front. Without
// `legs` the drawing is the upper body only (the customiser's preview).
struct AvatarDrawing {
  const char* hands;  // the first frame's name
  const char* face;
  const char* hair;
  bool legs = true;
};
void AddAvatarDrawing(Avatar& avatar, Node& rig, const AvatarDrawing& drawing, int depth);

}  // namespace gh
