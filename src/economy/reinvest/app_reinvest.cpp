/*
 * Runs the screen where reinvests are made and room items are revealed in return. Init and
 * OnEraChange build the rows and then the milestone table, which is made from the number of rows.
 * UpdateReinvest measures progress against that table and draws the screen for the resulting
 * state, also storing the price and gain of an early unlock for the click handlers. Both unlock
 * buttons lead to UnlockNextItem, which has an item marked and saved first and then plays the
 * reveal. The flag _revealing shuts out reinvests and further unlocks from there until EndReveal.
 */
#include "economy/reinvest/app_reinvest.h"

#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_app_selection.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "core/unix_time_calculator.h"
#include "data/game_db.h"
#include "data/room_items/db_room_upgrades.h"
#include "economy/eras/era_manager.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

void Show(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}

void Text(const Handle<Label>& label, std::string text) {
  if (Label* l = label.get()) l->SetText(std::move(text));
}

int32_t LocalUnixNow() {
  PanelMain* main = Main();
  return main ? UnixTimeCalculator::ToUnixTime(main->neighbours().LocalNow()) : 0;
}

// A bar stretches to its share rather than being cut, so that both ends stay round.
void SetBar(Sprite* bar, float fill, float width) {
  if (!bar) return;
  // Clamping keeps a share outside 0 to 1 from overstretching the bar. At width 300, 0.5 gives
  // 150, while 0.02 gives 6 and is raised to 22; a share of 0 hides the bar.
  fill = std::clamp(fill, 0.f, 1.f);
  bar->fill_amount = fill;
  bar->SetSize({std::max(22.f, width * fill), bar->size().y});
  bar->node().SetShown(fill > 0);
}

constexpr const char* kPulseTween = "ReinvestUnlockPulse";

}  // namespace

Node* AppReinvest::Row::node() const {
  MenuItemUpgrades* row = item.get();
  return row ? &row->node() : nullptr;
}

AppReinvest* AppReinvest::Instance() { return FindInstance<AppReinvest>(); }

void AppReinvest::Init() {
  AppBase::Init();
  CreateItemList();
  CreateReinvestTable();
  // Zero stands for no time stored yet; storing one here gives GetTimeSinceLastReinvest a starting
  // point from the first run on.
  if (MySettings::Load(SaveKeys::lastReinvestTime, 0) == 0)
    MySettings::Save(SaveKeys::lastReinvestTime, LocalUnixNow());
}

// The flag lives in PanelMain's room-item state, not in the row, so rows need redrawing when it
// changes. Without a PanelMain an item counts as locked.
bool AppReinvest::IsUnlocked(const UpgradeEntry& ue) const {
  PanelMain* main = Main();
  return main && main->RoomItem(ue).isUnlocked;
}

void AppReinvest::SetUnlocked(Row& row, bool unlocked) {
  PanelMain* main = Main();
  if (!main) return;
  main->RoomItem(row.entry).isUnlocked = unlocked;
  // Every row of the item redraws: this one, and a pet's on its store page.
  MenuItemUpgrades* item = row.item.get();
  AppUpgrades* upgrades = AppUpgrades::Instance();
  if (item && item->ue && upgrades)
    upgrades->UpdateMenuItems(*item->ue);
  else if (item)
    item->UpdateItem();
}

int AppReinvest::Revealed() const {
  return static_cast<int>(
      std::count_if(menuItems.begin(), menuItems.end(), [&](const Row& r) { return IsUnlocked(r.entry); }));
}

// Adds to menuItems without clearing it, so a caller must start from an empty list, as OnEraChange
// does. Without a grid or MakeRow nothing is added, and the milestones are then made for 0 rows.
void AppReinvest::CreateItemList() {
  PanelMain* main = Main();
  Node* grid = gridMenu.get();
  if (!main || !grid || !MakeRow) return;
  const int era = int(EraManager::currentEra());
  int k = 0;
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade) {
    if (!ue.row || ue.row->_Era != era || ue.row->_Level != -1) continue;
    // Loaded before IsUnlocked is asked, since the saved state decides the row's name.
    main->SettingsDBLoadUpgrade(ue);
    // The number counts the rows taken, not the database entries: the third is "Unlock_Item 002",
    // or "AZ_Unlock_Item 002" if unlocked.
    std::string name = Format("Unlock_Item {0:d3}", k++);
    if (IsUnlocked(ue)) name = "AZ_" + name;
    MenuItemUpgrades& item = MakeRow(*grid, name);
    item.AppParent = this;
    item.isUnlockItem = true;
    item.SetEntry(ue);
    menuItems.push_back({&item, ue});
  }
  if (Grid* layout = grid->Get<Grid>()) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppReinvest::CreateReinvestTable() {
  reList.clear();
  for (int total : ReinvestRules::MilestoneTable(static_cast<int>(menuItems.size()))) reList.push_back({total});
}

// Takes the reinvest count and the number of unlocked rows at the moment of the call, so click
// handlers can ask again instead of relying on what was last drawn.
ReinvestRules::Progress AppReinvest::Measure() const {
  std::vector<int> table;
  for (const ReinvestEntry& entry : reList) table.push_back(entry.riTotal);
  PanelMain* main = Main();
  return ReinvestRules::Measure(table, main ? main->_StatReinvests : 0, Revealed());
}

void AppReinvest::OnShown() {
  PanelMain* main = Main();
  if (!main || !main->gameDB().isReady) return;
  AppBase::OnShown();
  QuorvelAnalytics::ScreenVisit("App_Reinvest", nullptr, static_cast<float>(main->_StatTimeOnlinePlayed));
  UpdateReinvest();
  // The flag is cleared on the first showing even when the popup is not due, so a player whose
  // first reinvest comes later does not get it.
  if (!MySettings::Load(SaveKeys::firstOpenReinvest, true)) return;
  MySettings::Save(SaveKeys::firstOpenReinvest, false);
  if (main->_StatReinvests > 0)
    main->neighbours().ShowPopup(
        {.style = "TallPhone",
         .title = "REINVESTS = RESETS",
         .text = "Your previous Resets @ v.25.0 are now called Reinvests.\n\nTap Unlock below to reveal items you have "
                 "already earned!",
         .icon = "App-Icon-ReInvestBig",
         .button2 = "OK!"});
}

void AppReinvest::UpdateReinvest() {
  PanelMain* main = Main();
  if (!main || !main->gameDB().isReady) return;
  const int R = main->_StatReinvests;
  const int C = static_cast<int>(menuItems.size());
  const int U = Revealed();
  double B = 0;
  for (const Row& row : menuItems)
    if (IsUnlocked(row.entry)) B += row.entry.unlockBonus;
  const ReinvestRules::Progress p = Measure();
  MySettings::Save(SaveKeys::lastReinvestTime, LocalUnixNow());

  Button* reinvest = ButtonReinvest.get();
  if (main->_softwareVersion.Version < 25.0f) {
    if (Label* status = LabelRIStatus.get()) {
      status->SetColour(Color::Rgb(0xb0b0b0));
      status->SetText("Unlocks at DorOzevo v.25.0");
    }
    if (reinvest) {
      if (PaintButton) PaintButton(*reinvest, false);
      reinvest->SetEnabled(false);
    }
  } else {
    if (Label* status = LabelRIStatus.get()) {
      status->SetColour(Color::Rgb(0x8ee59b));  // a soft green that reads on the dark panel
      status->SetText(Format("Gain {0}% Coin Bonus", GameVars::ResetBonus));
    }
    if (reinvest) {
      if (PaintButton) PaintButton(*reinvest, true);
      reinvest->SetEnabled(true);
    }
  }
  Text(LabelCol1, Format("[cccccc]REINVESTS: [ffffff]{0:N0} (+{1:N0}% Coin)", R, R * GameVars::ResetBonus));
  if (U < C) {
    Show(goUnlockProgress, true);
    Text(LabelUnlockProgress, Format("{0}/{1}", p.shown, p.gap));
    SetBar(SpriteUnlockProgress.get(), p.fill, barWidth);
    Text(LabelCol2, "[cccccc]UNLOCK PROGRESS:");
    // The saved flag keeps this hint to one showing, and it comes only part of the way through a
    // gap of two or more: for example with shown 1, gap 3 and done 1.
    if (p.shown >= 1 && p.gap >= 2 && p.done < p.gap && !MySettings::Load(SaveKeys::hintReinvestProgress, false)) {
      MySettings::Save(SaveKeys::hintReinvestProgress, true);
      main->neighbours().ShowPopup(
          {.style = "Phone",
           .title = "UNLOCK PROGRESS",
           .text = Format("You have completed {0} of {1} Reinvests required for next unlock!\n\nSee UNLOCK PROGRESS to "
                          "track this in the future.",
                          p.shown, p.gap),
           .icon = "HelpProgressBar",
           .button2 = "OK!"});
    }
  }
  Text(LabelCol3, Format("[cccccc]UNLOCKED ITEMS: [ffffff]+{0:N0}% Coin", B));
  Text(LabelUnlockAllProgress, Format("{0}/{1}", U, C));
  // An empty list counts as complete, which also avoids dividing by zero.
  SetBar(SpriteUnlockAllProgress.get(), C > 0 ? float(U) / float(C) : 1, barWidth);

  Button* reveal = ButtonUnlock.get();
  auto revealButton = [&](bool shown, const char* caption, bool live) {
    Show(goButtonUnlock, shown);
    Text(LabelButtonUnlock, caption);
    if (Label* label = LabelButtonUnlock.get()) {
      // UpdateReinvest runs again and again, so the old pulse is stopped and the scale set back to
      // 1 before a new one starts; otherwise endless tweens would pile up and the label could stay
      // enlarged.
      scene().tweens().Kill(kPulseTween);
      label->node().SetScale(1);
      if (live) Tween(label->node()).Scale(1.08f, 0.5f).Loops(-1, LoopType::Yoyo).Id(kPulseTween);
    }
    if (reveal) {
      if (PaintButton) PaintButton(*reveal, live);
      reveal->SetEnabled(live);
    }
  };
  switch (p.state) {
    case ReinvestRules::State::Locked:
      Show(goButtonHBUnlock, false);
      revealButton(true, "LOCKED", false);
      Text(LabelUnlockStatus, "[cccccc]Reinvest Once To\nUnlock First Item");
      break;
    case ReinvestRules::State::AllRevealed:
      Show(goButtonHBUnlock, false);
      revealButton(false, "N/A", false);
      Text(LabelCol2, "[ffffff]ALL UNLOCKED");
      Show(goUnlockProgress, false);
      Text(LabelUnlockStatus, "[00FF00]Everything Unlocked!");
      break;
    case ReinvestRules::State::RevealDue:
      Show(goButtonHBUnlock, false);
      revealButton(true, "UNLOCK!", true);
      Text(LabelUnlockStatus, "[00ff00]Reveal Next Item!");
      break;
    case ReinvestRules::State::EarlyUnlock:
      // Kept for Click_UnlockNow and BuyUnlockNow, so that the price and gain they use are those
      // on the labels. They hold good just for this state, which both methods check again.
      hbCurrentUnlockCost = p.price;
      riCurrentNeeded = p.gain;
      Show(goButtonHBUnlock, true);
      Text(LabelHBUnlock, std::to_string(hbCurrentUnlockCost));
      revealButton(false, "UNLOCK!", false);
      Text(LabelUnlockStatus,
           Format("[ffff00]Unlock EARLY!\n[00ff00]Gain {0} Reinvests (+{1}%)", riCurrentNeeded, riCurrentNeeded * 20));
      break;
  }
}

void AppReinvest::Click_Reinvest() {
  PanelMain* main = Main();
  if (!main || _revealing) return;
  PopupRequest popup{
      .style = "TallPhone",
      .title = "[X]CONFIRM REINVEST",
      .text = "Start this era over and gain bonuses?\n\nYou will 'not' lose any Deraravuv or achievements.",
      .icon = "App-Icon-ReInvestBig",
      .button2 = "REINVEST!",
      .extra = "ShowWideButton"};
  // The popup can outlive this screen, so the callback holds a handle and checks it when the
  // answer comes. Button 2 is the confirming one.
  popup.callback = [self = Handle<AppReinvest>(this)](int button, const std::string&) {
    PanelMain* m = Main();
    if (!self || !m || button != 2) return;
    m->ResetGame(true);
    self->UpdateReinvest();
  };
  main->neighbours().ShowPopup(std::move(popup));
}

void AppReinvest::Click_UnlockItem() {
  // A second press, or one before a reveal is owed, reveals nothing.
  if (_revealing || Measure().state != ReinvestRules::State::RevealDue) return;
  UnlockNextItem();
}

void AppReinvest::Click_UnlockNow() {
  PanelMain* main = Main();
  if (!main || _revealing || Measure().state != ReinvestRules::State::EarlyUnlock) return;
  if (!main->VeriduviCheck(hbCurrentUnlockCost, true, IAPSource::ReinvestUnlock)) return;
  if (GameVars::Switches().DebugFastUpgrade) {
    BuyUnlockNow();
    return;
  }
  PopupRequest popup{
      .style = "Phone",
      .title = "[X]",
      .text = Format("Unlock Next Item and\nGain {0} Reinvests?\n\nCost: {1} Hb", riCurrentNeeded, hbCurrentUnlockCost),
      .button2 = "BUY!"};
  popup.callback = [self = Handle<AppReinvest>(this)](int button, const std::string&) {
    if (self && button == 2) self->BuyUnlockNow();
  };
  main->neighbours().ShowPopup(std::move(popup));
}

void AppReinvest::BuyUnlockNow() {
  PanelMain* main = Main();
  // The confirmation may answer after a reveal began or the era changed: only an early unlock still on offer sells.
  if (!main || _revealing || Measure().state != ReinvestRules::State::EarlyUnlock) return;
  Node* from = SpriteUnlockHb ? &SpriteUnlockHb->node() : nullptr;
  // Nothing is granted unless the payment goes through, and the gain follows it at once with no
  // wait between.
  if (!main->DeraravuVpend(PanelMain::DeraravuVpendType::RI_Unlock, hbCurrentUnlockCost, true, from)) return;
  // Both counters grow by the gain and are saved before the bonuses are worked out again; with 4
  // reinvests and a gain of 3, _StatReinvests becomes 7.
  main->_StatReinvests += riCurrentNeeded;
  MySettings::Save(SaveKeys::statResetsWithBonus, main->_StatReinvests);
  main->_StatResets += riCurrentNeeded;
  MySettings::Save(SaveKeys::statResets, main->_StatResets);
  main->UpdateCoinBonuses();
  main->neighbours().Notify("AchievementSystem.OnResetGame");
  UnlockNextItem();
}

// Does not check that a reveal is owed: Click_UnlockItem tests the state and BuyUnlockNow has just
// paid.
void AppReinvest::UnlockNextItem() {
  PanelMain* main = Main();
  if (!main || _revealing) return;
  // Set before the popup, so that no second unlock can start while the popup waits for its answer.
  _revealing = true;
  if (!MySettings::Load(SaveKeys::firstReinvestUnlock, true)) {
    UnlockNextItemActual();
    return;
  }
  MySettings::Save(SaveKeys::firstReinvestUnlock, false);
  PopupRequest popup{.style = "Phone",
                     .text =
                         "Item & Pet bonuses are PERMANENT.\n\nYou do not lose them even when the item is not "
                         "visible in your room.",
                     .button2 = "SWEET!",
                     .paysOnClose = true};
  popup.callback = [self = Handle<AppReinvest>(this)](int, const std::string&) {
    // An era change while the popup is open calls EndReveal; the test of _revealing then stops a
    // late answer from revealing an item in the new list.
    if (self && self->_revealing) self->UnlockNextItemActual();
  };
  main->neighbours().ShowPopup(std::move(popup));
}

void AppReinvest::UnlockNextItemActual() {
  PanelMain* main = Main();
  std::vector<bool> unlocked;
  for (const Row& row : menuItems) unlocked.push_back(IsUnlocked(row.entry));
  const int pick = main ? ReinvestRules::PickNext(main->_MainSeed, unlocked) : -1;
  // A negative pick means there is nothing to reveal. EndReveal has to run on this path too, or
  // _revealing would stay set and block the buttons.
  if (pick < 0 || !TryUnlockItem(menuItems[static_cast<size_t>(pick)])) {
    EndReveal();
    return;
  }
  main->UpdateCoinBonuses();
  // Without the animation, the two steps that end it have to be done here.
  if (GameVars::Switches().DebugFastUpgrade) {
    UpdateListAfterUnlock();
    EndReveal();
    return;
  }
  // The sequence is started on PanelMain, so it may go on after this component is gone; that is
  // why the coroutine gets a handle to test after its waits.
  _revealSequence = scene().sequences().Start(*main, UnlockItemAnimationCR(pick, Handle<AppReinvest>(this)));
}

bool AppReinvest::TryUnlockItem(Row& row) {
  if (IsUnlocked(row.entry)) return false;
  SetUnlocked(row, true);
  if (PanelMain* main = Main()) main->SettingsDBSaveUpgrade(row.entry);
  D::Log("Unlocked: {0}", row.entry.name);
  return true;
}

void AppReinvest::EndReveal() {
  _revealing = false;
  _revealSequence = 0;
}

Sequence AppReinvest::UnlockItemAnimationCR(int revealed, Handle<AppReinvest> self) {
  auto icon = [self](const UpgradeEntry& ue) {
    if (Sprite* sprite = self ? self->_UnlockIcon.get() : nullptr) sprite->SetSprite("ui", ue.icon);
  };
  if (Sprite* sprite = _UnlockIcon.get()) sprite->SetSprite("ui", "");
  if (Node* panel = _UnlockPanel.get()) {
    panel->SetShown(true);
    panel->SetPosition({-800, unlockPanelY});
    // A slide-out still running from the reveal before would pull the panel away and hide it at
    // its end.
    scene().tweens().KillTarget(*panel);
    Tween(*panel).Move({0, unlockPanelY}, 0.7f).Ease(Ease::OutQuint);
  }
  if (PanelMain* main = Main()) main->neighbours().PlaySound("casino_start");
  // The flip passes over the hidden items and the one being revealed, whose saved flag stays set all along.
  int c = 0;
  // The count c grows by one per icon and once more per pass, and the flip stops once it is past
  // 20. With just the revealed item left, a pass uses 2, so 11 icons show for 0.1 s each, 1.1 s in
  // total.
  bool flipping = true;
  while (flipping) {
    for (size_t i = 0; self && i < menuItems.size(); ++i) {
      const Row& row = menuItems[i];
      // The revealed row is already marked unlocked, so it needs the second test to stay in the
      // flip.
      if (IsUnlocked(row.entry) && int(i) != revealed) continue;
      icon(row.entry);
      const bool wait = c <= 20;
      ++c;
      if (!wait) break;
      co_await Seconds(0.1f);
    }
    // The component may have gone during the wait; its members must not be touched until self is
    // checked.
    if (!self) co_return;
    flipping = c <= 20;
    ++c;
  }
  const UpgradeEntry entry = menuItems.at(size_t(revealed)).entry;
  icon(entry);
  if (PanelMain* main = Main()) main->neighbours().PlaySound("casino_win");
  co_await Seconds(0.5f);
  if (!self) co_return;
  if (Node* panel = _UnlockPanel.get()) {
    scene().tweens().KillTarget(*panel);
    Handle<Node> gone(panel);
    Tween(*panel).MoveBy({800, 0}, 0.7f).Ease(Ease::OutQuint).OnComplete([gone] {
      if (gone) gone->SetShown(false);
    });
  }
  UpdateListAfterUnlock();
  // Ended before the popup opens, so the buttons work again whatever the player answers.
  EndReveal();
  PanelMain* main = Main();
  if (!main) co_return;
  PopupRequest popup{.style = "RoomUpgrade",
                     .title = "[X]UNLOCKED UPGRADE",
                     .text = "\n[00FF00]" + entry.name,
                     .icon = entry.icon,
                     .button2 = "GO!"};
  // Holds the row's number rather than a pointer: the list can be rebuilt while the popup is open,
  // so range and item are checked on the answer.
  popup.callback = [self, revealed](int button, const std::string&) {
    AppReinvest* app = self.get();
    if (!app || button != 2 || revealed >= int(app->menuItems.size())) return;
    MenuItemUpgrades* item = app->menuItems[size_t(revealed)].item.get();
    if (!item) return;
    if (gh::ScrollView* view = app->uiScrollView.get()) view->SetOffset(-item->node().position().y);
    item->Pulse();
  };
  main->neighbours().ShowPopup(std::move(popup));
}

// Renames newly unlocked rows and lays the grid out afterwards. "AZ_" comes before "Unlock_Item"
// in plain text order, and the prefix test keeps a second run from adding it twice.
void AppReinvest::UpdateListAfterUnlock() {
  UpdateReinvest();
  for (Row& row : menuItems) {
    Node* node = row.node();
    if (node && IsUnlocked(row.entry) && node->name().rfind("AZ_", 0) != 0) node->set_name("AZ_" + node->name());
  }
  if (Node* grid = gridMenu.get())
    if (Grid* layout = grid->Get<Grid>()) layout->Reposition();
}

void AppReinvest::OnEraChange() {
  BadgeEnable(false);
  // A reveal under way ends with the list: its item is saved as revealed already.
  if (_revealSequence) scene().sequences().Stop(_revealSequence);
  // Needed with or without a running sequence: a reveal still waiting on its popup has set
  // _revealing but has no sequence yet.
  EndReveal();
  if (Node* panel = _UnlockPanel.get()) {
    scene().tweens().KillTarget(*panel);
    panel->SetShown(false);
  }
  for (Row& row : menuItems)
    if (Node* node = row.node()) node->Destroy();
  menuItems.clear();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateReinvestTable();
}

// Leaves pets out, while the total that UpdateReinvest shows counts them.
double AppReinvest::GetUnlockedBonus() const {
  double bonus = 0;
  for (const Row& row : menuItems)
    if (row.entry.slot != UpgradeSlot::Pet && IsUnlocked(row.entry)) bonus += row.entry.unlockBonus;
  return bonus;
}

void AppReinvest::Clicked(Object* item) {
  AppBase::Clicked(item);
  // A revealed item goes into the room as from the room-item list.
  if (AppUpgrades* upgrades = AppUpgrades::Instance()) upgrades->Clicked(item);
}

void AppReinvest::Click_HelpMain() {
  PanelMain* main = Main();
  if (!main) return;
  PopupRequest popup{.style = "Phone", .text = "View Reinvest in the Help App?", .button1 = "NAH", .button3 = "YES!"};
  popup.callback = [](int button, const std::string&) {
    SmartPhone* phone = SmartPhone::InstanceIfAny();
    if (button == 3 && phone) phone->OpenExternalApp(GHAppSelection::MoreHelp, 5, nullptr, false);
  };
  main->neighbours().ShowPopup(std::move(popup));
}

void AppReinvest::Click_JumpToTop() {
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
}

// The stored time is written by Init when there is none and by each full run of UpdateReinvest, so
// the span counts from the latest refresh of the screen. With nothing stored it is zero.
TimeSpan AppReinvest::GetTimeSinceLastReinvest() {
  const int stored = MySettings::Load(SaveKeys::lastReinvestTime, 0);
  if (stored == 0) return TimeSpan{};
  return TimeSpan::FromSeconds(LocalUnixNow() - stored);
}

int64_t AppReinvest::ReinvestsToTokens(int ri) {
  const int64_t tokens = ReinvestRules::ReinvestsToTokens(ri);
  D::Log("RI: {0} = Tokens: {1}", ri, tokens);
  return tokens;
}

// Clears and saves the three flags of the given items, skipping null pointers. The rows are not
// redrawn here.
void AppReinvest::DebugReset(std::vector<UpgradeEntry*> ueList) {
  PanelMain* main = Main();
  if (!main) return;
  main->_StatReinvests = 1;
  for (UpgradeEntry* ue : ueList) {
    if (!ue) continue;
    PanelMain::RoomItemState& state = main->RoomItem(*ue);
    state.isActive = state.isHidden = state.isUnlocked = false;
    main->SettingsDBSaveUpgrade(*ue);
  }
}

}  // namespace gh
