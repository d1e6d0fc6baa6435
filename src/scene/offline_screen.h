// The welcome-back popup: the amount earned while away counting up, the offer to double it with a video, and the
// second window that collects the doubled amount.
#pragma once

namespace gh {

class Node;
class OfflineRewards;

OfflineRewards& BuildOfflineScreen(Node& ui);

}  // namespace gh
