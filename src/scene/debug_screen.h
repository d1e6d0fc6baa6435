// The debug app's page and the frame-rate label, built only when the developer menu switch is on: without it the
// game carries no trace of them. The storage benchmark is a page inside the debug app.
#pragma once

namespace gh {

class Config;
class Node;

void BuildDebugScreen(Node& ui, const Config& config);

}  // namespace gh
