// The app itself and its software panel: the texts, the purchase of the next version, the Auto Miner offer, the full
// view that slides over the app, the back key, the purchase poll and the help button.
#include "economy/upgrades/app_upgrades.h"

#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace gh {

namespace {

// A label that is not there is skipped, which lets UpdateSoftwareDisplay set all its texts without
// testing each handle.
void SetText(const Handle<Label>& label, std::string text) {
  if (Label* target = label.get()) target->SetText(std::move(text));
}

void Place(const Handle<Node>& node, Vec2 at) {
  if (Node* target = node.get()) target->SetPosition(at);
}

std::string Amount(double value) { return GHSize::Pretty(value, "{0:0.##}"); }

// Taps per second of each Auto Miner level, 1 to 6.
int AutoMinerSpeed(int level) {
  constexpr int speeds[] = {GameVars::IAP_AutoTapSpeed1, GameVars::IAP_AutoTapSpeed2, GameVars::IAP_AutoTapSpeed3,
                            GameVars::IAP_AutoTapSpeed4, GameVars::IAP_AutoTapSpeed5, GameVars::IAP_AutoTapSpeed6};
  // The level is clamped before it becomes an index: 0 reads the first speed and 9 reads the
  // sixth.
  return speeds[std::clamp(level, 1, 6) - 1];
}

}  // namespace

void AppUpgrades::ShowNode(const Handle<Node>& node, bool shown) {
  if (Node* target = node.get()) target->SetShown(shown);
}

AppUpgrades* AppUpgrades::Instance() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppUpgrades>() : nullptr;
}

// The era as a number, with none counted as 1 and a missing save store counted as Modern.
int AppUpgrades::EraNumber() {
  const SaveStore* store = SaveStore::Current();
  const GameEra era = store ? store->currentEra : GameEra::Modern;
  return era == GameEra::none ? 1 : static_cast<int>(era);
}

PanelMain* AppUpgrades::Main() const { return PanelMain::InstanceIfAny(); }

std::vector<UpgradeEntry>* AppUpgrades::Entries() const {
  PanelMain* main = Main();
  return main ? &main->gameDB()._dbUpgrade : nullptr;
}

void AppUpgrades::Sound(const char* name) {
  if (PanelMain* main = Main()) main->neighbours().PlaySound(name);
}

void AppUpgrades::Say(const std::string& text) {
  if (PanelMain* main = Main(); main && !text.empty()) main->neighbours().Say(text, true);
}

void AppUpgrades::Setup() {
  EnableSteps();
  if (SmartPhone* phone = SmartPhone::InstanceIfAny())
    phone->AskBackHandled.Subscribe(*this, [this](bool& handled) {
      // The flag is shared with the other subscribers. A key that one of them has already taken is
      // left alone, so one press does not close two things.
      if (!handled) handled = OnDeviceBackButtonPressed();
    });
}

void AppUpgrades::Init() {
  AppBase::Init();
  InitRoom();
  CreateItemList();
}

void AppUpgrades::OnShown() {
  AppBase::OnShown();
  // Step does nothing until this is set, and OnHidden clears it, so the purchase poll runs only
  // while the app is open.
  isOpen = true;
  // A full view left open behind a closed app is closed with it, so the next back key goes on to the phone.
  ShowNode(FullView, false);
  isFullViewVisible = false;
  UpdateSoftwareDisplay();
  ShowNode(labelUnlockedUpgrade, false);
}

void AppUpgrades::OnHidden() { isOpen = false; }

// Uses the version's id as its position in _dbVersions, so the ids must match the order of the
// table. With five entries, id 3 gives entry 4, and id 4 gives null, which the callers read as
// fully upgraded.
const SoftwareEntry* AppUpgrades::NextVersion() const {
  PanelMain* main = Main();
  if (!main) return nullptr;
  const auto& ladder = main->gameDB()._dbVersions;
  const size_t next = static_cast<size_t>(main->_softwareVersion.id) + 1;
  return next < ladder.size() ? &ladder[next] : nullptr;
}

void AppUpgrades::UpdateSoftwareDisplay() {
  PanelMain* main = Main();
  // Without ready data an empty version table would look like the last version, and the panel
  // would show MAX.
  if (!main || !main->gameDB().isReady) return;
  SetText(labelColumn1, "GET MORE BITCOINS PER TAP");
  const double x = main->GetBonusModifier(false);
  const std::string now = Amount(main->_biTapValue);
  const int level = main->_IAPAutoMinerLevel;
  SetText(labelAutoMiner, Format("AUTO\nMINER {0}.0", level + 1));
  Place(goAutoMinerButton, Vec2{7, 35} * panelUnit);
  const SoftwareEntry& current = main->_softwareVersion;
  // The offer needs a level below the maximum and some progress: with no reinvestments, version id
  // 3 hides it and id 4 shows it, while a single reinvestment shows it at any id.
  const bool offerAutoMiner = level < GameVars::IAP_MaxAutoMiner && (current.id > 3 || main->_StatReinvests > 0);
  ShowNode(goAutoMinerButton, offerAutoMiner);
  // The upgrade button sits lower when it shares the panel with the auto miner button, and nearer
  // the middle when alone.
  Place(goUpgradeButton, Vec2{7, offerAutoMiner ? -30.f : -21.f} * panelUnit);

  // This branch shows again everything that the MAX branch below hides, so the panel recovers when
  // the player falls back to a lower version.
  if (const SoftwareEntry* next = NextVersion()) {
    for (const Handle<Node>* shown : {&goUpgradeButton, &goBMPriceParent, &goFVButtonUpgrade, &sprButtonHelp})
      ShowNode(*shown, true);
    for (const Handle<Label>* shown : {&labelFVLevelCost, &labelFVButtonUpgrade})
      if (Label* label = shown->get()) label->node().SetShown(true);
    const std::string price = Amount(next->price);
    // The next version's value is a raw one from the table and is multiplied by the current bonus:
    // a value of 5 with a bonus of 2 is shown as 10 per tap.
    const std::string nextValue = Amount(x * next->biValue);
    SetText(labelBMName, Format("DorOzevo v.{0:0.0}", current.Version));
    SetText(labelBMPrice, price);
    SetText(labelBMEarning, Format("Earns {0}/tap\nNext: {1}/tap", now, nextValue));
    SetText(labelFVLevel, Format("CURRENT VERSION: [00FF00]{0:0.0}[FFFFFF]\nEarning: [00FF00]{1}/tap{4}[FFFFFF]\n\n"
                                 "Next Version: {3:0.0}\n{2}/tap{4}",
                                 current.Version, now, nextValue, next->Version, ""));
    SetText(labelFVLevelCost, Format("Price: {0}", price));
    return;
  }
  SetText(labelBMName, Format("DorOzevo v.{0:0.0}\n(MAX)", current.Version));
  SetText(labelBMPrice, "n/a");
  SetText(labelBMValue, "");
  // Replaces the position set above, since the upgrade button that it made room for is hidden
  // here.
  Place(goAutoMinerButton, Vec2{7, 23} * panelUnit);
  ShowNode(goUpgradeButton, false);
  SetText(labelBMEarning, Format("Earns {0}/tap", now));
  SetText(
      labelFVLevel,
      Format("\n\n\nCURRENT VERSION: [00FF00]{0:0.0}[FFFFFF]\n\nEarning: [00FF00]{1}/tap{2}[FFFFFF]\n\nFULLY UPGRADED!",
             current.Version, now, ""));
  for (const Handle<Node>* hidden : {&goFVButtonUpgrade, &goBMPriceParent, &sprButtonHelp}) ShowNode(*hidden, false);
  for (const Handle<Label>* hidden : {&labelFVLevelCost, &labelFVButtonUpgrade})
    if (Label* label = hidden->get()) label->node().SetShown(false);
}

void AppUpgrades::Click_Dorozevo_Upgrade() {
  PanelMain* main = Main();
  const SoftwareEntry* next = NextVersion();
  if (!main || !next) {
    Sound("UIError");
    return;
  }
  // Software_Buy has the last word, whatever state the button was in. On false the panel and the
  // unlocks stay as they are, but the bundle check below still runs.
  if (main->Software_Buy(*next)) {
    if (Node* coin = sprCoinPrice.get()) main->ParticleCoinBuy(coin);
    UpdateSoftwareDisplay();
    CheckNewUnlocks();
  }
  // Owning exactly 1.3 is not yet enough; the comparison is the 32-bit one of the saved versions.
  if (main->_softwareVersion.Version > 1.3f) main->neighbours().Notify("WelcomeBundleManager.ActivateBundle");
}

void AppUpgrades::Click_AutoMiner() {
  PanelMain* main = Main();
  if (!main) return;
  const int level = main->_IAPAutoMinerLevel;
  // Also keeps nextLevel within the levels that are sold.
  if (level >= GameVars::IAP_MaxAutoMiner) return;
  const int nextLevel = level + 1;
  const std::string sku = Format("Sku_AutoMiner{0}", nextLevel);
  PopupRequest popup{.style = "Main",
                     .title = Format("[X]BUY AUTO MINER {0}.0", nextLevel),
                     // No store of our own gives a price text; the offer then names none.
                     .text = Format("Hold Finger to Tap ({1}/sec) Forever for {0}?", "", AutoMinerSpeed(nextLevel)),
                     .icon = "IconSC_AutoMinerBig",
                     .button2 = "BUY!"};
  // The popup is answered after this method has returned, so the sku is copied and the app held by
  // handle. Button 2 is BUY; from level 2 the message sent is "Sku_AutoMiner3 DorOzevoUI".
  popup.callback = [self = Handle<AppUpgrades>(this), sku](int button, const std::string&) {
    if (!self || button != 2) return;
    if (PanelMain* m = self->Main()) m->neighbours().Notify("Store.Buy", sku + " DorOzevoUI");
  };
  main->neighbours().ShowPopup(std::move(popup));
}

namespace {
// Just off the app's right edge, where the full view waits.
Vec2 FullViewAway(const AppBase& app) {
  // The waiting place follows the background: at x 10 and a width of 600 the view waits at 610.
  // Without a background, 540 is used.
  Sprite* background = app.Background.get();
  if (!background) return {540, 0};
  return {background->node().position().x + background->size().x, 0};
}
}  // namespace

void AppUpgrades::FullView_Show() {
  ShowNode(FullView, true);
  isFullViewVisible = true;
  Node* bg = FullViewBG.get();
  if (!bg) return;
  // The sliding view takes the size of the app's background each time it opens, so it covers the
  // app exactly.
  if (Sprite* background = Background.get())
    if (Widget* widget = bg->Get<Widget>()) widget->SetSize(background->size());
  bg->SetPosition(FullViewAway(*this));
  // A close that is still running must be stopped, or it would go on moving the same node and hide
  // the view at its end. Both directions share one tween id for this reason.
  scene().tweens().Kill("FullViewAnimation");
  Tween(*bg).Move({0, 0}, 0.5f).Ease(Ease::OutQuint).Id("FullViewAnimation");
}

void AppUpgrades::FullView_Close(bool animate) {
  // Cleared before the slide begins, so a second back key during that half second is not taken
  // here and goes on to the phone.
  isFullViewVisible = false;
  Node* bg = FullViewBG.get();
  if (!bg) return;
  if (!animate) {
    scene().tweens().Kill("FullViewAnimation");
    bg->SetPosition(FullViewAway(*this));
    return;
  }
  scene().tweens().Kill("FullViewAnimation");
  // The view is hidden only when the slide has ended, so it stays visible on its way out. The
  // callback keeps its own copy of the handle and does not need the app.
  Tween(*bg).Move(FullViewAway(*this), 0.5f).Ease(Ease::OutQuint).Id("FullViewAnimation").OnComplete([view = FullView] {
    ShowNode(view, false);
  });
}

bool AppUpgrades::OnDeviceBackButtonPressed() {
  // Only a full view that the player can see takes the key.
  Node* view = FullView.get();
  if (!IsShown() || !isFullViewVisible || !view || !view->IsShown()) return false;
  FullView_Close(true);
  return true;
}

void AppUpgrades::Click_HelpMain() {
  PanelMain* main = Main();
  if (!main) return;
  PopupRequest popup{.style = "Phone", .text = "View Upgrades in the Help App?", .button1 = "NAH", .button3 = "YES!"};
  popup.callback = [](int button, const std::string&) {
    if (button != 3) return;
    if (SmartPhone* phone = SmartPhone::InstanceIfAny())
      phone->OpenExternalApp(GHAppSelection::MoreHelp, 3, nullptr, false);
  };
  main->neighbours().ShowPopup(std::move(popup));
}

// Adds up frame times and checks about ten times a second, not every frame: at 0.016 seconds a
// frame, the seventh frame reaches 0.112 and triggers the check. At the last version it returns
// early, as there is nothing left to buy.
void AppUpgrades::Step(float dt) {
  if (!isOpen) return;
  const SoftwareEntry* next = NextVersion();
  if (!next) return;
  updateTimer += dt;
  if (updateTimer <= 0.1f) return;
  updateTimer = 0;
  PanelMain* main = Main();
  GameVars* vars = GameVars::InstanceIfAny();
  // The balance changes while the app is open, so affordability is polled. DebugAllFree enables
  // the buttons at any balance.
  const bool affordable = (main && main->BitcoinCheck(next->price, true)) || (vars && vars->DebugAllFree);
  if (Button* button = upgradeButton.get()) button->SetEnabled(affordable);
  // The full view has its own upgrade button, which must agree with the one on the panel.
  if (Node* full = goFVButtonUpgrade.get())
    if (Button* button = full->Get<Button>()) button->SetEnabled(affordable);
}

}  // namespace gh
