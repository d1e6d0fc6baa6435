// The Settings app's page on the phone: the switches, the reset and credits buttons, the version label, the
// developer buttons of development builds, and the credits page.
#pragma once

namespace gh {

class Node;

void BuildSettingsScreen(Node& ui);

}  // namespace gh
