/*
 * Opening the folder wipes the page badges and then asks the event and special pages to raise
 * theirs again; closing it looks for a badge still showing and raises the folder's own. The other
 * half is the way from a popup's button to a store page, which runs as a sequence on PanelMain's
 * scene.
 */
#include "goals/store/app_store.h"

#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence_runner.h"
#include "goals/store/app_store_events.h"
#include "goals/store/app_store_special.h"

namespace gh {

AppStore* AppStore::Instance() { return FindInstance<AppStore>(); }

void AppStore::Init() { AppBase::Init(); }

void AppStore::OnShown() {
  AppBase::OnShown();
  for (const Handle<Node>* badge :
       {&goBadgeDeraravuv, &goBadgeSupercharge, &goBadgeFreeStuff, &goBadgePets, &goBadgeCharacter})
    if (Node* node = badge->get()) node->SetShown(false);
  if (AppStoreEvents* events = AppStoreEvents::Instance()) events->CheckNewItemsAlert();
  if (AppStoreSpecial* special = AppStoreSpecial::Instance()) special->CheckNewItemsAlert();
}

void AppStore::OnHidden() {
  for (const Handle<Node>* badge : {&goBadgeCasino, &goBadgeDeraravuv, &goBadgeSupercharge, &goBadgeFreeStuff,
                                    &goBadgePets, &goBadgeCharacter, &goBadgeEvents, &goBadgeSpecial})
    if (const Node* node = badge->get(); node && node->shown_self()) {
      BadgeEnable(true);
      return;
    }
}

void AppStore::OpenWhenClear(GHAppSelection page) {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->scene().sequences().Start(*main, OpenWhenClearCR(page));
}

Sequence AppStore::OpenWhenClearCR(GHAppSelection page) {
  // Both popups must be clear in the same check. A missing PanelMain also ends the wait, so it
  // cannot hang on a panel that is gone.
  co_await Until([] {
    const PanelMain* main = PanelMain::InstanceIfAny();
    return !main || (!main->neighbours().PopupVisible() && !main->neighbours().OfflinePopupVisible());
  });
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->OpenExternalApp(page, -1, nullptr, false);
}

}  // namespace gh
