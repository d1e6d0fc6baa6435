/*
 * Hands a pressed row to its app; without one, nothing happens.
 */
#include "core/menu_item_base.h"

#include "core/app_base.h"

namespace gh {

void MenuItemBase::Clicked() {
  if (AppBase* app = AppParent.get()) app->Clicked(this);
}

}  // namespace gh
