/*
 * Switches the page between its offer panel and its empty panel according to bundleAvailable,
 * which is read here but not set, so UpdateBundles has to follow a change of it. While shown, Step
 * refreshes the countdown and a sequence animates the panel and its bullets; hiding the page stops
 * that sequence.
 */
#include "goals/store/app_store_bundle.h"

#include "core/hud/bundle_icon.h"
#include "core/panel_main.h"
#include "core/quorvel.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "goals/store/my_purchases.h"
#include "services/quorvel_analytics.h"

namespace gh {

AppStoreBundle* AppStoreBundle::Instance() { return FindInstance<AppStoreBundle>(); }

void AppStoreBundle::Init() {
  AppBase::Init();
  EnableSteps();
  UpdateBundles();
}

void AppStoreBundle::UpdateBundles() {
  const bool offered = bundleAvailable == WelcomeBundleManager::SpecialBundles::WelcomeBundle1;
  if (Node* panel = welcomeBundleGO.get()) panel->SetShown(offered);
  if (Node* panel = noBudleGO.get()) panel->SetShown(!offered);
  WelcomeBundleManager* manager = WelcomeBundleManager::InstanceIfAny();
  if (BundleIcon* icon = manager ? manager->Icon() : nullptr) {
    // The icon spawns only when it is not active yet, so repeated calls during one offer do not
    // spawn it again.
    if (offered && !icon->active)
      icon->SpawnIcon();
    else if (!offered)
      icon->SetVisible(false);
  }
}

void AppStoreBundle::OnShown() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->settingsInitialised()) return;
  AppBase::OnShown();
  // Starting at 1, above the 0.5 limit in Step, makes the first Step write the countdown at once
  // instead of half a second later.
  fTimerUpdate = 1;
  if (bundleAvailable == WelcomeBundleManager::SpecialBundles::None) return;
  QuorvelAnalytics::Store(QuorvelStore::bundle, QuorvelStoreAction::open, "WelcomeBundle1", nullptr,
                          float(main->_StatTimeOnlinePlayed));
  if (const MyPurchases* purchases = MyPurchases::InstanceIfAny())
    if (std::string price = purchases->GetLocalizedPrice(IAPsku::Sku_WelcomeBundle1); !price.empty())
      if (Label* label = labelBundlePrice.get()) label->SetText(price);
  // The old run is stopped first, so that showing the page twice does not leave two sequences
  // scaling the same bullets.
  StopSequence(_bullets);
  _bullets = StartSequence(BulletsCR());
}

void AppStoreBundle::OnHidden() { StopSequence(_bullets); }

Sequence AppStoreBundle::BulletsCR() {
  co_await Seconds(0.5f);
  if (Node* panel = welcomeBundleGO.get())
    if (Panel* fade = panel->Get<Panel>()) {
      fade->SetAlpha(0);
      Tween(*fade).Alpha(1, 0.4f);
    }
  for (const Handle<Node>& bullet : goBulletItems)
    if (Node* node = bullet.get()) node->SetScale(0);
  // Bullets start half a second apart: the first at 0.5 s after opening, the third at 1.5 s.
  for (const Handle<Node>& bullet : goBulletItems) {
    if (Node* node = bullet.get()) Tween(*node).Scale(1, 1).Ease(Ease::OutBounce);
    co_await Seconds(0.5f);
  }
}

// Elapsed time is gathered and the label is rewritten about twice a second, not on each frame. At
// 0.1 s a step, that is every fifth step or so.
void AppStoreBundle::Step(float dt) {
  if (bundleAvailable == WelcomeBundleManager::SpecialBundles::None) return;
  fTimerUpdate += dt;
  if (fTimerUpdate < 0.5f) return;
  fTimerUpdate = 0;
  const WelcomeBundleManager* manager = WelcomeBundleManager::InstanceIfAny();
  if (Label* label = labelTimer.get(); label && manager)
    label->SetText(Quorvel::TimeSpanStringCountdown(manager->GetTimeLeft()) + " left");
}

void AppStoreBundle::Click_Buy() {
  // The purchase marks itself as bought now (ClickedBuy), wherever it is started.
  if (MyPurchases* purchases = MyPurchases::Instance())
    purchases->Buy(IAPsku::Sku_WelcomeBundle1, IAPSource::WelcomeBundle1);
}

}  // namespace gh
