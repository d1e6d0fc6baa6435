/*
 * Runs the casino app: its pages, the reel, the draw of a prize and its payment. A spin is paid
 * for and saved as pending before the reel turns, and the prize is drawn only when the reel stops,
 * the app is hidden or the pending spin is found at the next start. All three ways end in the same
 * payment, which also clears the pending mark. Purchased premium spins either start at once or are
 * counted and offered later. The running flag keeps a second spin from starting.
 */
#include "events/app_casino.h"

#include "core/d.h"
#include "core/encrypted_settings.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/iap_source.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/popup_window.h"

namespace gh {

namespace {

constexpr const char* kPageTween = "_SpinPageAnimation";
constexpr const char* kRewardTween = "_SpinRewardPulse";
constexpr const char* kMainLabelTween = "_SpinMainPulse";

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

// Without a main panel there is no daily spin, so the callers fall back to the paid one.
bool DailyAvailable() {
  const PanelMain* main = Main();
  return main && main->_SpinDailyEnabled;
}

void SetShown(const Handle<Node>& node, bool shown) {
  if (Node* target = node.get()) target->SetShown(shown);
}

}  // namespace

AppCasino* AppCasino::Instance() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppCasino>() : nullptr;
}

void AppCasino::Setup() {
  EnableSteps();
  const PanelMain* main = Main();
  // Without a main panel the seed is the fixed 7, which makes the draws repeat from run to run.
  _rng.seed(static_cast<std::mt19937::result_type>(main ? main->neighbours().RandomSeed() : 7));
}

void AppCasino::Init() {
  AppBase::Init();
  if (Label* odds = _LabelOdds3.get()) {
    const PanelMain* main = Main();
    // Without a main panel the odds text uses 180 per Hb, so 2 Hb would read 360x.
    auto blast = [main](int hb) { return main ? main->GetVeriduviBTCModifier(hb) : hb * 180; };
    odds->SetText(
        Format("\n\n\n{0:#,###0}x Blast\n{1:#,###0}x Blast\nInvest {2}x\nTap {3}x\n{4:#,###0}x Blast\n{5} Hb\n",
               blast(GameVars::SpinBlastHb1), blast(GameVars::SpinBlastHb2), GameVars::SpinPassiveX, GameVars::SpinTapX,
               blast(GameVars::SpinBlastHb3), GameVars::SpinHb));
  }
  if (Label* title = _LabelOdds3Title.get()) title->SetText(Format("STANDARD\n{0} Hb", GameVars::SpinStandardCost));
}

// A spin that a quit cut off is paid now, once the game has settled.
void AppCasino::Start() {
  const auto pending = PendingSpin(MySettings::Load(SaveKeys::casinoSpinPending, 0));
  if (pending != PendingSpin::none)
    scene().Delay(*this, 2, [self = Handle<AppCasino>(this), pending] {
      if (self && !self->_bSpinning) self->PayPending(pending);
    });
}

float AppCasino::Now() const { return float(scene().time()); }

Node* AppCasino::PageNode(PageName page) const {
  switch (page) {
    case PageName::Main:
      return _goMainPage.get();
    case PageName::Info:
      return _goInfoPage.get();
    // Standard and Premium share one page node; the look is set up for the kind of spin before the
    // page opens.
    default:
      return _goSpinPage.get();
  }
}

void AppCasino::OnShown() {
  AppBase::OnShown();
  SetShown(_goMainPage, true);
  SetShown(_goSpinPage, false);
  SetShown(_goInfoPage, false);
  SetShown(_BlockInput, false);
  SetShown(_ButtonOddsParent, true);
  // OpenPage may have left the page small and off centre if its animation was cut short, so both
  // are reset here.
  if (Node* page = _goMainPage.get()) {
    page->SetScale(1.f);
    page->SetPosition({});
  }
  _currentPage = PageName::Main;
  UpdateMainPage();
  CheckOwnedSpins();
}

// Leaving the app does not lose a running spin: its outcome is drawn and paid now.
void AppCasino::OnHidden() {
  // Resetting the page first does no harm to a running spin, as the payment goes by the saved spin
  // kind and not by the page.
  _currentPage = PageName::Main;
  if (_bSpinning) FinishSpin();
}

// Opens a page by growing it from the sender's position to the centre in half a second. Without a
// sender it grows from wherever the node already is.
void AppCasino::OpenPage(Node* sender, PageName page) {
  // Only one step back is remembered. Going from Standard to Info stores Standard, which is where
  // the OK button and the back key return.
  _lastPage = _currentPage;
  Node* old = PageNode(_currentPage);
  _currentPage = page;
  // An animation still running from the last page change would go on moving its node, perhaps the
  // very one opened now.
  scene().tweens().Kill(kPageTween);
  Node* shown = PageNode(page);
  if (page == PageName::Main) UpdateMainPage();
  // Between the two kinds of spin the node is the same, and hiding it would be undone at once.
  if (old && old != shown) old->SetShown(false);
  SetShown(_ButtonOddsParent, page != PageName::Info);  // the odds page answers its own question
  if (!shown) return;
  shown->SetShown(true);
  if (sender && shown->parent()) shown->SetPosition(shown->parent()->WorldToLocal(sender->WorldPosition()));
  shown->SetScale(0.f);
  SetShown(_BlockInput, false);
  Tween(*shown).Move({0, 0}, 0.5f).Ease(Ease::OutQuint).Id(kPageTween);
  Tween(*shown).Scale(1, 0.5f).Ease(Ease::OutQuint).Id(kPageTween);
}

void AppCasino::UpdateMainPage() {
  Label* label = _LabelStandardSpin.get();
  if (!label) return;
  // The pulse loops without end and can stop at any size, so it is killed and the scale set back
  // before the text is chosen.
  scene().tweens().Kill(kMainLabelTween);
  label->node().SetScale(1.f);
  if (DailyAvailable()) {
    label->SetText("FREE DAILY SPIN!");
    Tween(label->node()).Scale(0.8f, 0.5f).Ease(Ease::OutSine).Loops(-1, LoopType::Yoyo).Id(kMainLabelTween);
  } else {
    label->SetText("STANDARD SPIN");
  }
}

void AppCasino::UpdateStandardSpinCost() {
  const bool free = DailyAvailable();
  if (Label* cost = _LabelCost.get())
    cost->SetText(free ? std::string("Cost: [00FF00]FREE[FFFFFF]") : Format("Cost: {0}  ", GameVars::SpinStandardCost));
  if (Sprite* gem = _Veriduvi.get()) gem->node().SetShown(!free);
}

void AppCasino::Click_StandardSpin(Node* sender) {
  if (Sprite* machine = _SlotMachine.get()) machine->SetSprite("SlotMachineBlue");
  UpdateStandardSpinCost();
  SetStandardIcon("ExchangeCoin2");
  if (Sprite* reel = _IconSpin.get()) reel->node().SetPosition({0, -249});
  SetReward("");
  OpenPage(sender, PageName::Standard);
}

void AppCasino::SetUpPremiumPage() {
  if (Sprite* machine = _SlotMachine.get()) machine->SetSprite("SlotMachineGold");
  std::string price;
  // The price comes back through the string handed to the event. If no listener fills it in, the
  // label shows N/A.
  if (GameText* text = GameText::InstanceIfAny()) text->AskPrice.Raise("Sku_PremiumSpin", price);
  if (Label* cost = _LabelCost.get()) cost->SetText(Format("Cost: {0}", price.empty() ? std::string("N/A") : price));
  if (Sprite* gem = _Veriduvi.get()) gem->node().SetShown(false);
  SetReward("");
  SetPremiumIcon("GetDeraravuv1");
  if (Sprite* reel = _IconSpin.get()) reel->node().SetPosition({0, -249});
}

void AppCasino::Click_PremiumSpin(Node* sender) {
  SetUpPremiumPage();
  OpenPage(sender, PageName::Premium);
}

void AppCasino::Click_Info(Node* sender) { OpenPage(sender, PageName::Info); }
void AppCasino::Click_InfoOK(Node* sender) { OpenPage(sender, _lastPage); }
void AppCasino::Click_BackToMain(Node* sender) { OpenPage(sender, PageName::Main); }

// A free standard spin starts at once and a paid one asks first. On the premium page the button
// only sends a store request; the spin itself comes later through OnPurchaseSpin.
void AppCasino::Click_Spin() {
  if (_bSpinning) return;
  PanelMain* main = Main();
  if (_currentPage == PageName::Standard) {
    if (DailyAvailable()) return StartSpin();
    if (!main || !main->VeriduviCheck(GameVars::SpinStandardCost, true, IAPSource::StandardSpin)) return;
    PopupWindow::Show(PopupWindowStyle::Phone, "", Format("Spend {0} Hb on Spin?", GameVars::SpinStandardCost), "",
                      "NO", "", "YES!", PopupAction(*this, [this](int button, std::string) {
                        // Only the YES! button starts the spin. The cost is taken in StartSpin, so
                        // answering NO costs nothing.
                        if (button == 3) StartSpin();
                      }));
    return;
  }
  if (main) main->neighbours().Notify("Store.Buy", "Sku_PremiumSpin Casino");
}

// Each refusal returns before the running flag is set, so a caller such as CheckOwnedSpins can
// read that flag to learn whether the spin began.
void AppCasino::StartSpin() {
  PanelMain* main = Main();
  if (_bSpinning) return;
  if (!main || !main->neighbours().PhoneOpen()) {
    D::LogD("Phone Closed, Ignoring Spin");
    return;
  }
  if (_currentPage == PageName::Premium) {
    if (Sprite* reel = _IconSpin.get()) reel->node().SetPosition({0, -233});
    _spinKind = PendingSpin::premium;
  } else if (_currentPage == PageName::Standard) {
    // Read once, before SpinDaily below is told that the free spin is used; the charge and the
    // daily mark must follow the same answer.
    const bool free = DailyAvailable();
    if (!free && !main->DeraravuVpend(PanelMain::DeraravuVpendType::Casino, GameVars::SpinStandardCost, false,
                                      _LabelCost ? &_LabelCost->node() : nullptr))
      return;
    if (Sprite* reel = _IconSpin.get()) reel->node().SetPosition({0, -249});
    SetReward("");
    if (free) main->SpinDaily(false);
    _spinKind = PendingSpin::standard;
  } else {
    return;
  }
  // Written to disk before the reel turns: if the game quits in the middle, Start finds the mark
  // and pays the spin.
  SavePending(_spinKind);
  main->neighbours().PlaySound("casino_start");
  SetShown(_BlockInput, true);
  _bSpinning = true;
  _grantedWhileSpinning = false;
  _spins = 0;
  _iconCnt = 1;
  _timeTilNextIcon = Now() + kSpinFPS;
  // The pulse of the last win runs until here, and the scale it stopped at has to be reset.
  scene().tweens().Kill(kRewardTween);
  if (Label* reward = _LabelReward.get()) reward->node().SetScale(1.f);
  BuildBags();
}

void AppCasino::Step(float) {
  if (!_bSpinning) return;
  // These flickering numbers are for show. The prize is drawn from the premium bag when the reel
  // stops.
  if (_spinKind == PendingSpin::premium) SetReward(std::to_string(std::uniform_int_distribution<int>(25, 500)(_rng)));
  if (Now() < _timeTilNextIcon) return;
  _timeTilNextIcon = Now() + kSpinFPS;
  ++_spins;
  // The reel gets a new icon on each tick up to kSpinsTilDone, and the tick after that ends the
  // spin.
  if (_spins > kSpinsTilDone) return FinishSpin();
  DoNextIcon();
}

void AppCasino::DoNextIcon() {
  if (_spinKind == PendingSpin::premium) {
    SetPremiumIcon("GetDeraravuv" + std::to_string(_iconCnt));
    // Cycles through 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
    _iconCnt = _iconCnt % 3 + 1;
  } else {
    SetStandardIcon(DrawReelIcon().icon);
  }
}

// The last step: the outcome is drawn and paid, and the saved spin is cleared.
void AppCasino::FinishSpin() {
  // The kind is copied before the fields are cleared, and the flag falls before payment because
  // the offer of an owned spin made there cannot start one while it is set.
  const PendingSpin kind = _spinKind;
  _bSpinning = false;
  _spinKind = PendingSpin::none;
  SetShown(_BlockInput, false);
  PayPending(kind);
}

// The win and the end of the saved spin are written together, so that no moment of the game has both or neither.
void AppCasino::PayPending(PendingSpin kind) {
  // A pending spin paid after a restart has not been through StartSpin, so the bags may not exist
  // yet.
  BuildBags();
  if (kind == PendingSpin::standard) {
    const SpinEntry se = DrawStandard();
    SetStandardIcon(se.icon);
    DoStandardRewards(se);
    // The daily spin may just have been used, so the page now has to show what the next spin
    // costs.
    UpdateStandardSpinCost();
    // After a standard spin the offer appears only if a purchase arrived during it. After a
    // premium one it is checked each time, as more may be owned.
    if (_grantedWhileSpinning) CheckOwnedSpins();
  } else if (kind == PendingSpin::premium) {
    const SpinEntry se = DrawPremium();
    SetPremiumIcon(se.icon);
    DoPremiumReward(se);
    CheckOwnedSpins();
  }
  if (PanelMain* main = Main()) {
    main->VeriduviUpdate(true);
    main->SettingsBalanceSave();
  }
  // This also flushes the settings to disk, so it has to follow the balance save above.
  SavePending(PendingSpin::none);
  _grantedWhileSpinning = false;
  // Comes last, as it pulses whatever reward text the payment has left.
  PulseReward();
}

void AppCasino::DoStandardRewards(const SpinEntry& se) {
  PanelMain* main = Main();
  if (!main) return;
  SetReward("");
  Sprite* reel = _IconSpin.get();
  if (reel) reel->node().SetPosition({0, -233});
  RewardType type = se.rewardType;
  const bool big = type == RewardType::Coin3 || type == RewardType::Hb1;
  // The sound is chosen before the debug downgrade below, so a downgraded win still plays the big
  // one.
  main->neighbours().PlaySound(big ? "casino_bigwin" : "casino_win");
  if (main->_DebugFastMode && type == RewardType::Coin3) {
    PopupWindow::ShowMsg(PopupWindowStyle::Phone, "DEBUG DOWNGRADE",
                         "You actually won Coin Blast III, but downgraded to II while in debug mode.");
    type = RewardType::Coin2;
  } else if (main->_DebugFastMode && type == RewardType::Hb1) {
    PopupWindow::ShowMsg(PopupWindowStyle::Phone, "DEBUG DOWNGRADE",
                         "You actually won 35 Hb, but downgraded to Tap Buff while in debug mode.");
    type = RewardType::Tap1;
  }
  Node* from = reel ? &reel->node() : nullptr;
  // Pays the converted value of the given Hb as coins, while the label shows the matching
  // multiplier. The three coin prizes differ only in the Hb they pass in.
  auto blast = [&](int hb) {
    main->SpawnCoin(CoinSourceType::StandardSpin, PanelMain::SpawnMode::spawnCoinValue, 0, from,
                    main->GetVeriduviBTCConversion() * hb, true, true);
    SetReward(Format("{0:#,###0}x", main->GetVeriduviBTCModifier(hb)));
  };
  switch (type) {
    case RewardType::Coin1:
      return blast(GameVars::SpinBlastHb1);
    case RewardType::Coin2:
      return blast(GameVars::SpinBlastHb2);
    case RewardType::Coin3:
      return blast(GameVars::SpinBlastHb3);
    case RewardType::Hb1:
      main->SpawnCoin(CoinSourceType::StandardSpin, PanelMain::SpawnMode::spawnVeriduvi, GameVars::SpinHb, from, 0,
                      true, true);
      return SetReward(std::to_string(GameVars::SpinHb));
    case RewardType::Tap1:
      // The two buff prizes leave the reward text empty and put the reel back to its resting
      // height; the popup tells the win instead.
      if (reel) reel->node().SetPosition({0, -249});
      PopupWindow::Show(
          PopupWindowStyle::NoSkip, "YOU WON!!!",
          Format("Per Tap value increased by {0}x for {1} seconds!", GameVars::SpinTapX, GameVars::SpinTapSeconds),
          "IconEvent-TapSpeedUp", "SKIP", "", "START!", PopupAction(*this, [](int button, std::string) {
            PanelMain* main = Main();
            if (button != 3 || !main) return;  // SKIP, or the back key, forfeits the buff
            // The phone is closed before the tap buff starts, so its seconds do not begin with the
            // phone still open.
            main->neighbours().ClosePhone();
            main->BuffStartTap(float(GameVars::SpinTapSeconds), float(GameVars::SpinTapX));
          }));
      return;
    case RewardType::Passive:
      if (reel) reel->node().SetPosition({0, -249});
      PopupWindow::Show(PopupWindowStyle::Phone, "YOU WON!!!",
                        Format("Investment Income increased by {0}x for {1} Minutes!", GameVars::SpinPassiveX,
                               GameVars::SpinPassiveMins),
                        "IconEvent-InvestUp", "", "YAY!", "",
                        PopupAction(*this,
                                    [](int, std::string) {
                                      // The button is ignored here, so any answer starts the buff.
                                      // Its length is given in minutes and passed on in seconds: 2
                                      // would become 120.
                                      if (PanelMain* main = Main())
                                        main->BuffStartPassive(float(GameVars::SpinPassiveMins * 60),
                                                               GameVars::SpinPassiveX, false);
                                    }),
                        {}, {}, {}, {}, 2);
      return;
  }
}

void AppCasino::DoPremiumReward(const SpinEntry& se) {
  PanelMain* main = Main();
  if (!main) return;
  SetReward(std::to_string(se.reward));
  // Of the premium prizes 80, 250 and 500 get the big sound; 25, 35 and 50 get the plain one.
  main->neighbours().PlaySound(se.reward > 50 ? "casino_bigwin" : "casino_win");
  Sprite* reel = _IconSpin.get();
  main->SpawnCoin(CoinSourceType::PremiumSpin, PanelMain::SpawnMode::spawnVeriduvi, se.reward,
                  reel ? &reel->node() : nullptr, 0, true, true);
}

void AppCasino::PulseReward() {
  Label* reward = _LabelReward.get();
  // An empty text means a buff was won or nothing was paid, and there is nothing to pulse.
  // Otherwise the loop runs until StartSpin kills it.
  if (!reward || reward->text().empty()) return;
  Tween(reward->node()).Scale(1.2f, 0.25f).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo).Id(kRewardTween);
}

void AppCasino::SetReward(const std::string& text) {
  if (Label* reward = _LabelReward.get()) reward->SetText(text);
}

void AppCasino::SetReel(const std::string& icon, float scale) {
  Sprite* reel = _IconSpin.get();
  if (!reel) return;
  reel->SetSprite(reelSpritePrefix + icon);
  reel->node().SetScale(scale);
}

// The reel's symbols are drawn at one size; the scales keep the old proportions of the three kinds.
void AppCasino::SetStandardIcon(const std::string& icon) {
  SetReel(icon, icon.starts_with("GetDeraravuv") ? 1.f : icon.starts_with("ExchangeCoin") ? 0.9f : 1.f);
}

void AppCasino::SetPremiumIcon(const std::string& icon) { SetReel(icon, 1.f); }

void AppCasino::BuildBags() {
  // All three bags are filled in the same call, so testing one is enough. Filling them again would
  // start them afresh.
  if (_shuffleStandard) return;
  using R = RewardType;
  // The tickets add up to 33 + 33 + 20 + 10 + 3 + 1 = 100, so each count is also that prize's
  // share of the bag in percent. A changed count needs another to balance it if that is to stay
  // true.
  _shuffleStandard.emplace(_rng);
  _shuffleStandard->Add({"ExchangeCoin2", 0, R::Coin1}, 33);
  _shuffleStandard->Add({"ExchangeCoin3", 0, R::Coin2}, 33);
  _shuffleStandard->Add({"IconEvent-InvestUp", 0, R::Passive}, 20);
  _shuffleStandard->Add({"IconEvent-TapSpeedUp", 0, R::Tap1}, 10);
  _shuffleStandard->Add({"ExchangeCoin4", 0, R::Coin3}, 3);
  _shuffleStandard->Add({"GetDeraravuv1", 0, R::Hb1}, 1);
  _shufflePremium.emplace(_rng);
  // Again 100 tickets. Prize times tickets adds up to 5030 Hb, an average of 50.3 Hb for each
  // ticket.
  for (auto [hb, tickets, icon] : {std::tuple{25, 33, "GetDeraravuv1"},
                                   {35, 33, "GetDeraravuv1"},
                                   {50, 20, "GetDeraravuv2"},
                                   {80, 10, "GetDeraravuv2"},
                                   {250, 3, "GetDeraravuv3"},
                                   {500, 1, "GetDeraravuv3"}})
    _shufflePremium->Add({icon, hb, R::Hb1}, tickets);
  // Icons for the turning standard reel, one ticket each. Only the icon is read from these
  // entries, so their Coin1 pays nothing. The Hb prize icon is left out and shows only as a
  // result.
  _shuffleStdIcons.emplace(_rng);
  for (const char* icon :
       {"ExchangeCoin2", "ExchangeCoin3", "ExchangeCoin4", "IconEvent-InvestUp", "IconEvent-TapSpeedUp"})
    _shuffleStdIcons->Add({icon, 0, R::Coin1}, 1);
}

AppCasino::SpinEntry AppCasino::DrawStandard() {
  BuildBags();
  return _shuffleStandard->Next();
}

AppCasino::SpinEntry AppCasino::DrawPremium() {
  BuildBags();
  return _shufflePremium->Next();
}

AppCasino::SpinEntry AppCasino::DrawReelIcon() {
  BuildBags();
  return _shuffleStdIcons->Next();
}

// ---- Premium spins ----

int AppCasino::OwnedSpins() const {
  PanelMain* main = Main();
  // Without a main panel the count reads as 0 and saving does nothing, so no owned spin is offered
  // then.
  return main ? main->encryptedSettings().SettingLoadPrefsEnc(SaveKeys::premiumSpinOwned, 0) : 0;
}

void AppCasino::SaveOwnedSpins(int count) {
  if (PanelMain* main = Main()) main->encryptedSettings().SettingSavePrefsEnc(SaveKeys::premiumSpinOwned, count);
}

// No pending spin is stored as a missing key. Each call flushes to disk, because the mark has to
// survive a quit in the next moment.
void AppCasino::SavePending(PendingSpin kind) {
  if (kind == PendingSpin::none)
    MySettings::Delete(SaveKeys::casinoSpinPending);
  else
    MySettings::Save(SaveKeys::casinoSpinPending, int(kind));
  MySettings::SaveToDisk();
}

// With the app open and idle, the purchase becomes a spin at once and is not added to the owned
// count. Otherwise it is counted first, and only then is it decided how the player hears of it.
void AppCasino::OnPurchaseSpin() {
  PanelMain* main = Main();
  // A spin bought while the reel runs waits until that spin is paid.
  if (IsShown() && !_bSpinning) return StartPremiumSpin();
  SaveOwnedSpins(OwnedSpins() + 1);
  if (_bSpinning) {
    // Makes the payment of the running spin offer this one as soon as it is done.
    _grantedWhileSpinning = true;
    return;
  }
  // In a first play the purchase goes to the list of restored ones instead of opening its own
  // popup.
  if (main && main->_isFirstPlay) {
    main->neighbours().Notify("MyPurchases.RestoredList", "Premium Spin\n");
    return;
  }
  PopupWindow::Show(PopupWindowStyle::Phone, "", "You have purchased a premium spin, open Casino app to use it!", "",
                    "", "OK!", "", nullptr);
}

void AppCasino::StartPremiumSpin() {
  if (_bSpinning) return;
  SetUpPremiumPage();
  // StartSpin takes the kind of spin from the current page, so that must be Premium by then. If it
  // already is, the opening animation is spared.
  if (_currentPage != PageName::Premium) {
    Node* from = _ButtonOddsParent.get();
    OpenPage(from, PageName::Premium);
  }
  StartSpin();
}

void AppCasino::CheckOwnedSpins() {
  if (OwnedSpins() <= 0) return;
  PopupWindow::Show(PopupWindowStyle::Phone, "", "You have purchased a premium spin!", "", "", "SPIN!", "",
                    PopupAction(*this,
                                [this](int, std::string) {
                                  // Counted again when the button is pressed, since the number may
                                  // have changed while the popup was open.
                                  const int owned = OwnedSpins();
                                  if (owned <= 0) return;
                                  // Used only once its spin has started, so a closed phone keeps it for later.
                                  StartPremiumSpin();
                                  if (_bSpinning) SaveOwnedSpins(owned - 1);
                                }),
                    {}, {}, {}, {}, 2);
}

// Returns true when the app has used the key itself. On the main page, or with the app hidden, it
// returns false and leaves the key to the caller.
bool AppCasino::OnDeviceBackButtonPressed() {
  AppCasino* casino = Instance();
  if (!casino || !casino->IsShown()) return false;
  // While the input blocker is shown, as during a spin, the key is swallowed and the page stays.
  if (const Node* blocker = casino->_BlockInput.get(); blocker && blocker->shown_self()) return true;
  switch (casino->_currentPage) {
    case PageName::Main:
      return false;
    case PageName::Info:
      casino->OpenPage(casino->_ButtonOddsParent.get(), casino->_lastPage);
      return true;
    default:
      casino->OpenPage(casino->_ButtonOddsParent.get(), PageName::Main);
      return true;
  }
}

}  // namespace gh
