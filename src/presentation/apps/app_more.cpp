#include "presentation/apps/app_more.h"

#include "core/game_vars.h"
#include "engine/ui/scroll_view.h"

namespace gh {

void AppMore::OnShown() {
  AppFolder::OnShown();
  if (Node* icon = goDebugApp.get()) icon->SetShown(GameVars::Switches().DebugMenu);
  if (Node* grid = goGrid.get())
    if (Grid* layout = grid->Get<Grid>()) layout->Reposition();
}

}  // namespace gh
