// The house banner: our own banner along the bottom of the screen, shown while a banner e-mail's task runs.
#pragma once

namespace gh {

class Node;

void BuildBannerScreen(Node& ui);

}  // namespace gh
