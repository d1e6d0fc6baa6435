// The task window that floats over the play screen during the tutorial, the task line above the bottom bar with the
// button that collects a finished task, the hand that points at the button a new player must press, and the Tasks
// app's page on the phone.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Node;
class PanelMain;
struct HudScreen;

// The HUD's task line: "Task:" over what is left to do, or a plain notice; the plate hides while there is nothing.
class TaskLine : public Component {
 public:
  Handle<Node> bar, title;
  Handle<Label> line;
  void Show(const std::string& status);
};

// Builds the task system with its window on the play screen and the Tasks page in the phone's Tasks place.
void BuildTasksScreen(Node& ui, const HudScreen& hud, PanelMain& main);

}  // namespace gh
