// The Help app's page on the phone: the page's picture, title and text, the arrows and the legend button.
#pragma once

namespace gh {

class Node;

void BuildHelpScreen(Node& ui);

}  // namespace gh
