/*
 * Offers the player the coins earned while away, in two independent forms. OfflineRewards waits
 * until the screen is free, counts the amount up and then pays it once on closing, or twice over
 * after a watched video. It keeps two figures: Balance is what the player gets, _banked is the
 * controller's undoubled total that this payment settles. OfflineRewardsOld gathers rewards behind
 * an icon and passes through the states none, queued, visible and open, with a dialog that pays
 * the single or doubled sum.
 */
#include "events/offline_rewards.h"

#include <algorithm>
#include <string>

#include "core/coin_source_type.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "goals/video_mediation.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "services/quorvel_analytics.h"
#include "services/server_settings.h"

namespace gh {

namespace {

GameEra CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::none;
}

// A label that is not set is skipped, so callers need no test of their own; SetShown does the same
// for nodes.
void SetText(const Handle<Label>& label, std::string text) {
  if (Label* shown = label.get()) shown->SetText(std::move(text));
}

void SetShown(const Handle<Node>& node, bool shown) {
  if (Node* target = node.get()) target->SetShown(shown);
}

// A player who has earned a doubled welcome back hears of the welcome bundle and the holiday calendar.
void OfferBundleAndCalendar() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  main->neighbours().Notify("WelcomeBundleManager.ActivateBundle");
  // The device clock is not used in its place: without a server time the calendar notice goes out
  // with an empty argument.
  std::optional<DateTime> server = ServerSettings::ServerTimeNow();
  main->neighbours().Notify("CalendarRewards.CheckForRewards",
                            server ? std::to_string(server->Ticks()) : std::string());
}

}  // namespace

bool OfflineRewards::isVisible() {
  const OfflineRewards* popup = InstanceIfAny();
  return popup && popup->_visible;
}

bool OfflineRewards::isWatching() {
  const OfflineRewards* popup = InstanceIfAny();
  return popup && popup->_watching;
}

void OfflineRewards::Setup() {
  Singleton::Setup();
  SoundCount = SoundName::talkingSounds_3;
  EnableSteps();
}

void OfflineRewards::Start() { SetShown(panel, false); }

float OfflineRewards::Now() const { return float(scene().time()); }

void OfflineRewards::Step(float) {
  // A time of 0 means that nothing is queued.
  if (_fQueueTime > 0 && Now() >= _fQueueTime) QueueShow();
}

void OfflineRewards::Show(double dReward, int64_t lPaused) {
  if (_visible) {
    // The controller offers its whole uncollected total: what is new joins the amount on screen, undoubled.
    const double added = dReward - _banked;
    // Example: 100 was offered and doubled, so Balance is 200 and _banked 100. A call with 130
    // adds 30, giving 230 and 130. A total that has not grown changes nothing.
    if (added <= 0) return;
    _banked = dReward;
    Balance += added;
    PausedSecs += lPaused;
    // During the count-up neither branch runs; CountBitcoinsCR writes the new Balance when it
    // ends.
    if (_doubled) {
      SetText(lblAdBitcoinsDouble, GHSize::Pretty(Balance));
    } else if (_counted) {
      SetText(lblBitcoins, GHSize::Pretty(Balance));
      FadeInWatchAd();
    }
    return;
  }
  _watching = false;
  // An amount that is still queued is replaced, not added to, because the new total already
  // contains it.
  Balance = dReward;
  _banked = dReward;
  PausedSecs = lPaused;
  _era = CurrentEra();
  QueueShow();
}

void OfflineRewards::QueueShow() {
  PanelMain* main = PanelMain::InstanceIfAny();
  // If the screen is busy or missing, Step calls again after the retry time. The offered event is
  // tracked further down, so refused attempts are not reported as offers.
  if (!main || !main->GeneralSpawnItemCheck(false)) {
    _fQueueTime = Now() + kQueueRetrySeconds;
    return;
  }
  _fQueueTime = 0;
  _visible = true;
  _counted = false;
  _doubled = false;
  if (Label* offer = lblBitcoinDouble.get()) offer->SetAlpha(0);
  if (Label* amount = lblBitcoins.get()) {
    amount->SetText(GHSize::Pretty(0, "{0:0.0}"));
    amount->node().SetScale({0.8f, 0.8f});
  }
  if (Node* window = goWindowMain.get()) {
    window->SetScale(0.f);
    window->SetShown(true);
    Tween(*window).Scale(1, 0.75f).Ease(Ease::OutBounce);
  }
  SetShown(goWindowAdCollect, false);
  SetShown(ButtonStartingAd, false);
  SetShown(ButtonLoading, false);
  // SetShown takes a node, so the label's node is wrapped here; a missing label gives an empty
  // handle, which SetShown ignores.
  SetShown(lblLoading.get() ? Handle<Node>(&lblLoading->node()) : Handle<Node>(), false);
  // Every showing offers the video afresh, also after one was watched for an earlier amount.
  SetShown(ButtonEnabled, true);
  SetShown(panel, true);
  Track(int(MyAdState::offered), Balance);
  if (IsSequenceRunning(_countUp)) StopSequence(_countUp);
  _countUp = StartSequence(CountBitcoinsCR());
}

// Adds equal parts of the amount, one every 0.025 seconds at the soonest, while the label grows.
// The part is fixed at the start, so an amount that joins during the count appears only in the
// final text.
Sequence OfflineRewards::CountBitcoinsCR() {
  const double increment = Balance / kCountSteps;
  double shown = 0;
  Vec2 scale = lblBitcoins ? lblBitcoins->node().scale() : Vec2{1, 1};
  float tickTime = Now();
  for (int step = 0; step < kCountSteps; ++step) {
    shown += increment;
    SetText(lblBitcoins, GHSize::Pretty(shown, "{0:0.0}"));
    co_await Seconds(0.025f);
    // The growth compounds but stays below a factor of about 1.35, so the starting scale of 0.8
    // ends under 1.08 before the closing tween sets it to 1.
    scale = scale * (1 + 0.3f / kCountSteps);
    if (Label* amount = lblBitcoins.get()) amount->node().SetScale(scale);
    // Ticks keep to the count; once a step comes late the ticks stop for this count-up.
    if (Now() < tickTime + 0.1f) {
      tickTime = Now();
      if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().PlaySound(EnumName(SoundCount), 0.5f);
    }
  }
  // From here on Show updates the label itself. The exact Balance is written next because the
  // summed parts can be off by rounding or by an amount that joined meanwhile.
  _counted = true;
  SetText(lblBitcoins, GHSize::Pretty(Balance));
  if (Label* amount = lblBitcoins.get()) Tween(amount->node()).Scale(1, 0.1f).Ease(Ease::InQuad);
  FadeInWatchAd();
}

// Show calls this again when the amount grows, so that the offer names the new sum: a Balance of
// 500 offers 1000.
void OfflineRewards::FadeInWatchAd() {
  Label* offer = lblBitcoinDouble.get();
  if (!offer) return;
  offer->SetText(Format("Watch an ad for [00ff00]{0}!", GHSize::Pretty(Balance * 2)));
  Tween(*offer).Alpha(1, 0.6f).Ease(Ease::Linear);
}

void OfflineRewards::Click_Watch() {
  if (!_visible || _doubled) return;
  if (_watching) {
    D::LogD("Ignoring Click");
    return;
  }
  TryShowVideo();
}

void OfflineRewards::TryShowVideo() {
  // Set before the request, so that a second tap in Click_Watch cannot start another video.
  _watching = true;
  SetShown(ButtonStartingAd, true);
  SetShown(ButtonEnabled, false);
  Track(int(MyAdState::started), Balance);
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  if (!ads) {
    // A missing ad component takes the same way as a failed video, so the button comes back.
    OnVideoDone(-1);
    return;
  }
  // The result may arrive after this object is gone; the handle is tested in the callback before
  // it is used.
  Handle<OfflineRewards> self(this);
  ads->ShowVideo(MyAdLocation::offlineDouble, MyVideoProviders::all, [self](int result) {
    if (self) self->OnVideoDone(result);
  });
}

void OfflineRewards::OnVideoDone(int result) {
  _watching = false;
  if (!_visible) return;  // paid or cleared meanwhile
  // Only a result of 1 earns the doubling. Any other value leads to the failure popup and from
  // there back to the offer.
  if (result == 1) {
    ShowAdCollect();
    // ShowAdCollect has doubled Balance by now, so this event carries the doubled amount, while
    // the started event carried the single one.
    Track(int(MyAdState::completed), Balance);
    OfferBundleAndCalendar();
    return;
  }
  Track(int(MyAdState::failed), Balance);
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  PopupWindow::Show(PopupWindowStyle::Phone, "OOPS", ads ? ads->LastErrorString() : std::string(), "", "", "OK", "",
                    PopupAction(*this, [this](int, std::string) { OnFailurePopupClosed(); }));
}

void OfflineRewards::OnFailurePopupClosed() {
  SetShown(ButtonStartingAd, false);
  // The offer may have been paid while the failure popup was open, so the button returns only if
  // the offer still stands.
  SetShown(ButtonEnabled, _visible && !_doubled);
}

void OfflineRewards::ShowAdCollect() {
  // From here Click_Close and Click_Watch do nothing, and Click_AdCollect is the way to the
  // payment.
  _doubled = true;
  if (Node* window = goWindowAdCollect.get()) {
    window->SetScale(0.f);
    window->SetShown(true);
    Tween(*window).Scale(1, 0.75f).Ease(Ease::OutBounce);
  }
  SetShown(goWindowMain, false);
  SetText(lblAdBitcoins, GHSize::Pretty(Balance));
  // _banked is left alone on purpose: for an offer of 500 the player is paid 1000, but
  // AwardOffline reports 500 to the controller as collected.
  Balance *= 2;
  SetText(lblAdBitcoinsDouble, GHSize::Pretty(Balance));
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().PlaySound("fanfare2");
}

void OfflineRewards::Click_Close() {
  if (!_visible || _doubled) return;
  Track(int(MyAdState::declined), Balance);
  AwardOffline();
}

void OfflineRewards::Click_AdCollect() {
  if (!_visible || !_doubled) return;
  AwardOffline();
}

void OfflineRewards::AwardOffline() {
  PanelMain* main = PanelMain::InstanceIfAny();
  // The controller credits an uncollected amount itself when the era changes or a save is restored; then this
  // amount has reached its era already and is not paid again.
  const bool stillOwed = main && CurrentEra() == _era && main->OfflineUncollected() >= _banked * (1 - 1e-12);
  // The comparison allows a relative difference of 1e-12 for rounding, one millionth on an amount
  // of 1,000,000. A total that has grown since the offer passes too, and only _banked of it is
  // reported as collected.
  if (stillOwed) {
    main->SpawnCoin(CoinSourceType::OfflineEarnings, PanelMain::SpawnMode::spawnCoinValue, 1,
                    main->neighbours().CharacterNode(), Balance, true, false);
    main->OfflineCollected(_banked);
  } else {
    D::LogD("OfflineRewards: the amount was credited meanwhile; nothing more to pay");
  }
  Close();
}

// Runs whether or not anything was paid. With _visible cleared, later taps and a late video result
// have no effect.
void OfflineRewards::Close() {
  _visible = false;
  _doubled = false;
  _banked = 0;
  if (IsSequenceRunning(_countUp)) StopSequence(_countUp);
  SetShown(panel, false);
}

void OfflineRewards::Track(int state, double amount) const {
  QuorvelAnalytics::TrackAdInteract(CurrentEra(), MyAdLocation::offlineDouble, MyAdState(state),
                                    QuorvelRewardType::DoubleOffline, amount, float(PausedSecs));
}

// ---- The earlier claim icon ----

void OfflineRewardsOld::Setup() {
  Singleton::Setup();
  EnableSteps();
}

void OfflineRewardsOld::Start() { SetShown(claimIcon, false); }

// Rewards add up until they are claimed, while the time away is that of the latest call. If an
// icon is already queued or showing, the sum grows behind it and no second one is queued.
void OfflineRewardsOld::SpawnOffline(double biReward, int64_t pausedSecs) {
  _total += biReward;
  _pausedSecs = pausedSecs;
  if (_state == ThisState::none) {
    _state = ThisState::queued;
    _nextTry = 0;
  }
}

void OfflineRewardsOld::Step(float) {
  if (_state != ThisState::queued || float(scene().time()) < _nextTry) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  const ServerSettings* server = ServerSettings::InstanceIfAny();
  // The icon also waits until a running check of the server time has ended, and tries again a
  // second later.
  if (!main || !main->GeneralSpawnItemCheck(false) || (server && server->isCheckingServerTime)) {
    _nextTry = float(scene().time()) + 1;
    return;
  }
  _state = ThisState::visible;
  SetShown(claimIcon, true);
  main->neighbours().PlaySound("newMail");
}

void OfflineRewardsOld::Click_Claim() {
  PanelMain* main = PanelMain::InstanceIfAny();
  // A tap that is part of fast tapping on the play screen is not meant for the icon.
  if (_state != ThisState::visible || (main && main->_timeIdleTimer < GameVars::MinTimeIgnoreFastTaps)) return;
  // Set before the dialog opens, so that a second tap on the icon is ignored.
  _state = ThisState::open;
  SetShown(claimIcon, false);
  // A reward of 0 also brings the icon; its tap then shows this notice and pays nothing.
  if (_total <= 0) {
    PopupWindow::Show(PopupWindowStyle::Phone, "NO INTERNET/DATA CONNECTION", "", "NoSymbolIcon", "", "OK!", "",
                      PopupAction(*this, [this](int, std::string) { Finish(); }));
    return;
  }
  PopupWindow::Show(PopupWindowStyle::Offline, "WELCOME BACK!", "", "ExchangeCoin4", "", "OK!", "",
                    PopupAction(*this, [this](int button, std::string) { OnDialog(button); }),
                    GHSize::Pretty(_total, "  {0:0.0}"), "DailyDouble", GHSize::Pretty(_total * 2));
}

// Button 3 asks for the video; any other answer, or button 3 without an ad component, pays the
// single sum at once. The sum is read now, so a reward that arrived while the dialog was open is
// included.
void OfflineRewardsOld::OnDialog(int button) {
  const GameEra era = CurrentEra();
  auto track = [&](MyAdState state, double amount) {
    QuorvelAnalytics::TrackAdInteract(era, MyAdLocation::offlineDouble, state, QuorvelRewardType::DoubleOffline, amount,
                                      float(_pausedSecs));
  };
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  if (button == 3 && ads) {
    track(MyAdState::started, _total);
    Handle<OfflineRewardsOld> self(this);
    ads->ShowVideo(MyAdLocation::offlineDouble, MyVideoProviders::all, [self](int result) {
      if (self) self->OnVideo(result);
    });
    return;
  }
  track(MyAdState::declined, _total);
  Pay(_total);
}

// A failed video still ends the claim, unlike in OfflineRewards, where the offer returns: a total
// of 300 pays 600 after a watched video and 300 otherwise.
void OfflineRewardsOld::OnVideo(int result) {
  QuorvelAnalytics::TrackAdInteract(CurrentEra(), MyAdLocation::offlineDouble,
                                    result == 1 ? MyAdState::completed : MyAdState::failed,
                                    QuorvelRewardType::DoubleOffline, 0, float(_pausedSecs));
  Pay(result == 1 ? _total * 2 : _total);
}

void OfflineRewardsOld::Pay(double amount) {
  if (PanelMain* main = PanelMain::InstanceIfAny())
    main->SpawnCoin(CoinSourceType::OfflineEarnings, PanelMain::SpawnMode::spawnCoinValue, 1,
                    main->neighbours().CharacterNode(), amount, true, false);
  Finish();
}

void OfflineRewardsOld::Finish() {
  // The sum goes back to zero together with the state, so the next SpawnOffline starts a new claim
  // and does not pay this one again.
  _total = 0;
  _state = ThisState::none;
  // The welcome bundle and the calendar follow every claim, a declined one too.
  OfferBundleAndCalendar();
}

}  // namespace gh
