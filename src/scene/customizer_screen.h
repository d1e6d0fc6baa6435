// The character customiser: a window over everything with a large preview of the character, the name field, the
// gender switch, a row of arrows for each part of the look and the Cancel, Random and Save buttons.
#pragma once

namespace gh {

class Avatar;
class Node;

void BuildCustomizerScreen(Node& ui, Avatar& avatar);

}  // namespace gh
