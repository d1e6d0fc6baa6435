// The Stats app's page on the phone: the two columns of figures in a scrolling card and the share button.
#pragma once

namespace gh {

class Node;

void BuildStatsScreen(Node& ui);

}  // namespace gh
