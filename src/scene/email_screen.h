// The reward e-mails' envelope in the HUD's icon column and the letter inside the e-mail popup.
#pragma once

namespace gh {

class EmailRewards;
class Node;
struct HudScreen;

EmailRewards& BuildEmailScreen(Node& ui, const HudScreen& hud);

}  // namespace gh
