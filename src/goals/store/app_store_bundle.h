// The store's bundle page: while the welcome bundle is on offer, its panel with the time left, bullet points that pop
// in one by one, the store's price and a Buy button; otherwise a page that says no bundle is on offer. It keeps the
// HUD's offer icon in line with the offer, and marks a bundle purchase started here, so that the grant can tell a
// purchase made now from a restored one.
#pragma once

#include <vector>

#include "core/app_base.h"
#include "events/welcome_bundle_manager.h"

namespace gh {

class Label;

class AppStoreBundle : public AppBase {
 public:
  static AppStoreBundle* Instance();

  // Set by the screen.
  Handle<Node> welcomeBundleGO, noBudleGO;
  std::vector<Handle<Node>> goBulletItems;
  Handle<Label> labelTimer, labelBundlePrice;

  WelcomeBundleManager::SpecialBundles bundleAvailable = WelcomeBundleManager::SpecialBundles::None;
  bool ClickedBuy = false;
  float fTimerUpdate = 0;

  void Init() override;
  void OnShown() override;
  void OnHidden() override;
  void Step(float dt) override;
  void UpdateBundles();
  void Click_Buy();

 private:
  Sequence BulletsCR();
  uint64_t _bullets = 0;
};

}  // namespace gh
