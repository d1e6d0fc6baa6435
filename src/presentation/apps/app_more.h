// The More folder: Settings, Stats and Help, the forum and shop links when their addresses are set, and the debug
// app's icon only while the developer menu switch is on.
#pragma once

#include "core/app_base.h"
#include "engine/scene/handle.h"

namespace gh {

class AppMore : public AppFolder {
 public:
  void OnShown() override;

  // Set by the screen.
  Handle<Node> goDebugApp, goGrid;
};

}  // namespace gh
