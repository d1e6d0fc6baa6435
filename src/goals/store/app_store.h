// The Store folder of the phone. It owns no list: it keeps the folder's badge in line with the badges of the pages in
// it. Opening the folder clears the page badges that only say "go and look", and brings back those of the event and
// special pages while their new-items flags stay set; closing it raises the folder's badge again when any page badge
// (or the casino's) still shows.
#pragma once

#include "core/app_base.h"
#include "core/gh_app_selection.h"

namespace gh {

class AppStore : public AppFolder {
 public:
  static AppStore* Instance();

  // Set by the screen: the badge objects of the pages.
  Handle<Node> goBadgeCasino, goBadgeDeraravuv, goBadgeSupercharge, goBadgeFreeStuff, goBadgePets, goBadgeCharacter,
      goBadgeEvents, goBadgeSpecial;

  void Init() override;
  void OnShown() override;
  void OnHidden() override;

  // A dialog's GO!: once neither a popup nor the welcome back shows, the phone opens on the page.
  static void OpenWhenClear(GHAppSelection page);

 private:
  static Sequence OpenWhenClearCR(GHAppSelection page);
};

}  // namespace gh
