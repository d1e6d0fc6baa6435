/*
 * Runs the in-game e-mails, from an icon on the main screen to the payout. Step spawns an icon
 * when its time comes, a press opens the e-mail popup, and accepting it runs the task in DoTask.
 * When the task succeeds, EnterRewardMode and SpawnEmail bring the icon back as a REWARD e-mail,
 * and pressing that one pays through PayPrize. _emailState tells which stage is on screen, while
 * _currentType, _currentPrize and _bRewardMode carry the reward across the resets in between.
 * ResetEmail ends a stage and sets the time of the next spawn.
 */
#include "events/email_rewards.h"

#include <algorithm>

#include "core/coin_source_type.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/quorvel.h"
#include "core/unix_time_calculator.h"
#include "data/misc_lines/db_misc_lines.h"
#include "engine/base/composite_format.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/ad_banner_manager.h"
#include "presentation/popup_window.h"
#include "services/gdpr_accept.h"
#include "services/my_social.h"
#include "services/quorvel_analytics.h"
#include "services/tivvet_news_client.h"

namespace gh {

namespace {

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

void SetShown(const Handle<Node>& node, bool shown) {
  if (Node* target = node.get()) target->SetShown(shown);
}

void SetText(const Handle<Label>& label, std::string text) {
  if (Label* shown = label.get()) shown->SetText(std::move(text));
}

void EnsureEventTime(float seconds) {
  if (PanelMain* main = Main()) main->EventEnsureTime(seconds);
}

void Sound(const char* name) {
  if (PanelMain* main = Main()) main->neighbours().PlaySound(name);
}

// Without a save the first era is assumed, so LoadTexts still has an era to filter by.
int CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store ? int(store->currentEra) : 1;
}

}  // namespace

void EmailRewards::Setup() {
  Singleton::Setup();
  EnableSteps();
  const PanelMain* main = Main();
  // Without a main panel the seed is the constant 3, which makes the random sequence the same on
  // each such run.
  _rng.seed(static_cast<std::mt19937::result_type>(main ? main->neighbours().RandomSeed() : 3));
  _rewardShuffle.emplace(_rng);
  // The three numbers add up to 100. The draw holds no coinvalue, hb2 or hb5; the latter two are
  // set by ApplyType for the invite and push e-mails.
  _rewardShuffle->Add(EmailRewardPrize::tapbuff, 20);
  _rewardShuffle->Add(EmailRewardPrize::coinblast, 77);
  _rewardShuffle->Add(EmailRewardPrize::hb1, 3);
}

void EmailRewards::Start() {
  TivvetNewsClient::SetDebugLoggingEnabled(true);
  if (TivvetNewsClient* news = TivvetNewsClient::InstanceIfAny()) {
    news->OnWillShowCreative.Subscribe(*this, &EmailRewards::TivvetNewsClient_OnWillShowCreative);
    news->OnDidDismissCreative.Subscribe(*this, &EmailRewards::TivvetNewsClient_OnDidDismissCreative);
    news->OnWillShowMoreGames.Subscribe(*this, &EmailRewards::TivvetNewsClient_OnWillShowMoreGames);
    news->OnDidDismissMoreGames.Subscribe(*this, &EmailRewards::TivvetNewsClient_OnDidDismissMoreGames);
  }
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny())
    hub->OnGDPRDone.Subscribe(*this, &EmailRewards::OnGDPRDone);
  // Init loads the texts and sets the first spawn time, so it must not run a second time if
  // something has already called it.
  if (!_inited) Init();
}

void EmailRewards::Init() {
  _inited = true;
  _isEnabled = MySettings::Load(SaveKeys::settingsEmailRewards, true);
  LoadTexts();
  ResetEmail(true);
}

// The texts belong to one era, so they are reloaded, and an e-mail on screen is dropped together
// with its old text.
void EmailRewards::OnEraChange() {
  LoadTexts();
  ResetEmail(false);
}

float EmailRewards::Now() const { return set_up() ? float(scene().time()) : 0.f; }

// _EmailRows points into the rows of DB_MiscLines instead of copying them, so the pointers hold
// only while that table's rows stay in place. Rows lacking a sender or a body are left out.
void EmailRewards::LoadTexts() {
  _EmailRows.clear();
  const int era = CurrentEra();
  for (const DB_MiscLinesRow& row : DB_MiscLines::Instance().Rows)
    if (row._Type == "EmailReward" && !row._Line.empty() && !row._Line2.empty() && row._Era == era)
      _EmailRows.push_back(&row);
  std::shuffle(_EmailRows.begin(), _EmailRows.end(), _rng);
  // OpenEmail increments before it reads, so -1 makes the first e-mail use row 0.
  _currentRow = -1;
}

// Clears what is on screen and picks the next spawn time, but leaves _bRewardMode, _currentType
// and _currentPrize alone. DoTask and the reward callbacks depend on that: the reset comes before
// the task, and the prize is still needed after it.
void EmailRewards::ResetEmail(bool bInit) {
  _emailState = EmailState::none;
  // The bobbing tween loops without end, so hiding the nodes would not stop it; it has to be
  // killed.
  if (Node* icon = _goIcon.get()) scene().tweens().KillTarget(*icon);
  if (Node* parent = _goParent.get()) {
    scene().tweens().KillTarget(*parent);
    parent->SetShown(false);
  }
  ReleaseSlot();
  const float centre = bInit ? _spawnEmailDelayFirst : _spawnEmailDelay;
  // The spread is a quarter of the normal delay, also for the first e-mail. With a normal delay of
  // 120, later e-mails come 90 to 150 seconds after the reset, and the first one within 30 seconds
  // either side of _spawnEmailDelayFirst.
  const float spread = 0.25f * _spawnEmailDelay;
  _fSpawnEmailTime = Now() + std::uniform_real_distribution<float>(centre - spread, centre + spread)(_rng);
}

void EmailRewards::Step(float) {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(_postedLock);
    // The queue is swapped out under the lock and run after its release, so work that calls Post
    // does not wait on a lock held here; what it adds runs in the next step.
    posted.swap(_posted);
  }
  for (auto& work : posted) work();
  if (_isEnabled && _emailState == EmailState::none && Now() > _fSpawnEmailTime) SpawnEmail();
}

bool EmailRewards::Online() const {
  const GameVars* vars = GameVars::InstanceIfAny();
  // networkReachable is passed as true, so what varies here is the consent and the two debug
  // switches.
  return Quorvel::InternetReachable({.consentGiven = GDPRAccept::isAccepted(),
                                     .networkReachable = true,
                                     .debugNoInternet = vars && vars->DebugNoInternet,
                                     .debugMenu = vars && vars->DebugMenu});
}

// Tries to put an icon on screen. When the moment is wrong it moves _fSpawnEmailTime ahead and
// returns with the state unchanged, and Step tries again later. Callers that have just entered
// reward mode can therefore call it once and leave the rest to Step.
void EmailRewards::SpawnEmail() {
  if (_emailState == EmailState::visible || !_isEnabled) return;
  PanelMain* main = Main();
  if (!main || !main->GeneralSpawnItemCheck(false) || !main->neighbours().TutorialDone()) {
    // An earned reward is tried again after one second, an ordinary e-mail after a sixth of the
    // normal delay: 20 seconds if that is 120.
    _fSpawnEmailTime = Now() + (_bRewardMode ? 1 : _spawnEmailDelay / 6);
    return;
  }
  // While a banner request is under way both kinds of e-mail wait a full delay.
  if (AdBannerManager::isRequesting()) {
    _fSpawnEmailTime = Now() + _spawnEmailDelay;
    return;
  }
  // A REWARD e-mail draws no new type: PayPrize needs the type and prize of the e-mail that was
  // just completed.
  if (_bRewardMode) {
    SetText(_LabelAction, "REWARD");
  } else {
    SetText(_LabelAction, "OPEN");
    _currentType = GetRandomType();
    // Remembered so that GetRandomType does not let Quorvel news directly follow Tivvet news.
    _lastEmailType = _currentType;
    CheckTivvetNewsAvailable();
  }
  SetShown(_goBadge, _bRewardMode);
  // No type fits right now, for instance because Online is false, so the choice is made again
  // after a sixth of the delay.
  if (_currentType == EmailTypes::none) {
    _fSpawnEmailTime = Now() + _spawnEmailDelay / 6;
    return;
  }
  // The action text is a tutorial hint: it shows until two e-mails have been pressed, which
  // OnPress counts.
  if (Label* hint = _LabelAction.get()) hint->node().SetShown(MySettings::Load(SaveKeys::tutorialEmailOpenText, 0) < 2);
  _emailState = EmailState::visible;
  Node* parent = _goParent.get();
  Node* icon = _goIcon.get();
  if (!parent || !icon) return;
  scene().tweens().KillTarget(*parent);
  // The bob moves the parent by an offset, so a leftover offset from an earlier e-mail is cleared
  // first. This must precede placing the icon, whose world position depends on its parent.
  parent->SetPosition({});
  parent->SetShown(true);
  Sound("newMail");
  icon->SetWorldPosition(main->_CoinSpawnPoint);
  // Starts at nothing at the coin spawn point; TakeSlot then grows it to full size while it flies
  // to the column.
  icon->SetScale(0.f);
  TakeSlot();
  // The column places the icon; it then bobs on its parent.
  Tween(*parent).MoveBy({0, 20}, 0.5f).Ease(Ease::OutSine).Delay(0.5f).Loops(-1, LoopType::Yoyo);
}

// Claims a place in the icon column and moves the icon there. If a place is already held it does
// nothing, so a repeated call cannot claim two.
void EmailRewards::TakeSlot() {
  Node* icon = _goIcon.get();
  GameText* text = GameText::InstanceIfAny();
  if (!icon || !text || _iconSlotEntry) return;
  _iconSlotEntry = text->IconSlotFindOpen(GameText::IconSlotType::email, *icon);
  Tween(*icon).Move({-175, _iconSlotEntry->yPos}, 0.5f).Ease(Ease::OutSine);
  Tween(*icon).Scale(1, 0.5f).Ease(Ease::OutSine);
}

// Can be called more than once: OnPress gives the place back and the ResetEmail that follows finds
// none to return.
void EmailRewards::ReleaseSlot() {
  if (!_iconSlotEntry) return;
  if (GameText* text = GameText::InstanceIfAny()) text->IconSlotDone(_iconSlotEntry);
  _iconSlotEntry.reset();
}

// Picks by priority, not by chance: a forced type first, even when offline, then a queued share,
// then Tivvet news, then Quorvel news.
EmailRewards::EmailTypes EmailRewards::GetRandomType() {
  // The exchange empties _forcedType as it is read, so a forced type applies to one e-mail.
  if (_forcedType) return *std::exchange(_forcedType, std::nullopt);
  if (!Online()) return EmailTypes::none;
  if (isShareQueued_) return EmailTypes::share;
  if (isTivvetNewsAvailable) return EmailTypes::tivvetnews;
  if (_lastEmailType != EmailTypes::tivvetnews && QuorvelNewsAvailable()) return EmailTypes::quorvelnews;
  return EmailTypes::none;  // the general list of types is empty
}

// More than a test: it also stores the campaign in _qvNews, which DoTask shows later. Once a
// Quorvel e-mail has been opened it answers false without asking the server.
bool EmailRewards::QuorvelNewsAvailable() {
  if (_didShowQuorvelNews) return false;
  ServerSettings* server = ServerSettings::InstanceIfAny();
  _qvNews = server ? server->ServerCampaignLoad(IAPSource::QVNews) : std::nullopt;
  return _qvNews.has_value();
}

void EmailRewards::CheckTivvetNewsAvailable() {
  _didCheckTivvetNews = true;
  isTivvetNewsAvailable = false;
}

// Shown again after the drone box: the icon takes a place in the column again, which it gave back when hidden.
void EmailRewards::SetVisible(bool visible) {
  EmailRewards* email = InstanceIfAny();
  if (!email || (visible && email->_emailState == EmailState::none)) return;
  // Hiding leaves the state at visible, so Step does not spawn a second e-mail while this one is
  // out of sight. In other states there is no icon to hide or bring back.
  if (email->_emailState != EmailState::visible) return;
  SetShown(email->_goParent, visible);
  if (visible)
    email->TakeSlot();
  else
    email->ReleaseSlot();
}

void EmailRewards::OnPress(bool isDown) {
  if (!isDown || _emailState != EmailState::visible) return;
  PanelMain* main = Main();
  // A press that comes while _timeIdleTimer is still at or below the limit is dropped and the icon
  // stays for a later one. Without a main panel the test is skipped.
  if (main && main->_timeIdleTimer <= GameVars::MinTimeIgnoreFastTaps) return;
  // Capped at 2, the value at which SpawnEmail stops showing the hint.
  MySettings::Save(SaveKeys::tutorialEmailOpenText,
                   std::min(2, MySettings::Load(SaveKeys::tutorialEmailOpenText, 0) + 1));
  ReleaseSlot();
  SetShown(_goParent, false);
  Sound("openMail");
  if (Node* icon = _goIcon.get()) scene().tweens().KillTarget(*icon);
  if (_bRewardMode) {
    // Cleared before paying, so that the next spawn is an ordinary e-mail. ResetEmail comes after
    // DoRewardActual, which has by then taken its copies of type and prize.
    _bRewardMode = false;
    DoRewardActual();
    ResetEmail(false);
    return;
  }
  OpenEmail();
}

EmailRewards::EmailRewardPrize EmailRewards::DrawPrize() { return _rewardShuffle->Next(); }

// The order of the steps matters: the row's text goes in first because ApplyType may replace it,
// the prize is drawn before ApplyType because that may force another, and SetPrizeLine comes last
// to show the final one.
void EmailRewards::OpenEmail() {
  PanelMain* main = Main();
  _biCurrentReward = 0;
  if (!_EmailRows.empty()) {
    // Each row is used once before the list is shuffled again: with three rows the index runs 0,
    // 1, 2, and the fourth e-mail reshuffles and starts at 0.
    if (++_currentRow >= int(_EmailRows.size())) {
      _currentRow = 0;
      std::shuffle(_EmailRows.begin(), _EmailRows.end(), _rng);
    }
    const DB_MiscLinesRow& row = *_EmailRows[size_t(_currentRow)];
    SetText(_LabelFrom, Format("From:\n{0}", row._Line));
    SetText(_LabelBody, row._Line2);
  }
  // The coin worth at opening. A coinvalue prize pays this amount, the one SetPrizeLine displays,
  // even if the rate changes before the payout.
  _biCurrentReward = main ? main->GetVeriduviBTCConversion() : 0;
  _currentPrize = DrawPrize();
  ApplyType();
  SetPrizeLine();
  _emailState = EmailState::open;
  _openedAt = Now();
  EnsureEventTime(10);
  std::string confirm;
  switch (_currentType) {
    case EmailTypes::video:
      confirm = "WATCH!";
      break;
    case EmailTypes::invitesocialnet:
    case EmailTypes::push:
    case EmailTypes::share:
      confirm = "SURE!";
      break;
    case EmailTypes::tivvetnews:
      confirm = "SHOW!";
      break;
    case EmailTypes::banner:
    case EmailTypes::interstitial:
      confirm = "VIEW!";
      break;
    case EmailTypes::quorvelnews:
      confirm = "READ!";
      break;
    default:
      break;
  }
  // Copied for the callback, so the button acts on the e-mail shown here even if _currentType has
  // changed since.
  const EmailTypes type = _currentType;
  PopupWindow::Show(PopupWindowStyle::Email, "NEW EMAIL", "", "", "DELETE", "", confirm,
                    PopupAction(*this, [this, type](int button, std::string) {
                      // Button 3 is the confirm button and runs the task whatever the state. The
                      // others reset only while the e-mail is still open; if something else has
                      // reset it already, the spawn time chosen then is kept.
                      if (button == 3) {
                        DoTask(type);
                      } else if (_emailState == EmailState::open) {
                        ResetEmail(false);
                      }
                    }));
}

// Each type's texts and the prize it forces.
void EmailRewards::ApplyType() {
  switch (_currentType) {
    case EmailTypes::video:
      SetText(_LabelTask, "Watch a Video");
      break;
    case EmailTypes::banner:
      // The banner e-mail is accepted like the others, so it names its task and has a button for it.
      SetText(_LabelTask, "View a Banner Ad");
      if (_currentPrize == EmailRewardPrize::coinvalue) _currentPrize = EmailRewardPrize::coinblast;
      break;
    case EmailTypes::invitesocialnet:
      SetText(_LabelTask, "Invite Facebook Friends to Play");
      _currentPrize = EmailRewardPrize::hb2;
      _EmailInvitePrompt = true;
      MySettings::Save(SaveKeys::emailInvitePrompt, true);
      break;
    case EmailTypes::push:
      SetText(_LabelTask, "Enable Push Notifications");
      _currentPrize = EmailRewardPrize::hb5;
      _EmailPushPrompt = true;
      MySettings::Save(SaveKeys::emailPushPrompt, true);
      // Saved when the e-mail is opened, so one that is then deleted counts as a prompt too.
      MySettings::Save(SaveKeys::emailPushPromptCount, MySettings::Load(SaveKeys::emailPushPromptCount, 0) + 1);
      break;
    case EmailTypes::tivvetnews:
      SetText(_LabelFrom, "From:\nTivvetson Studios");
      SetText(_LabelBody, "We've got some exciting news for you!");
      SetText(_LabelTask, "Show Tivvet News");
      _currentPrize = EmailRewardPrize::coinblast;
      // Both flags change on opening, not on showing the news, so deleting the e-mail also uses up
      // the offer.
      _didShowTivvetNews = true;
      isTivvetNewsAvailable = false;
      break;
    case EmailTypes::share:
      SetText(_LabelFrom, "From:\nA Friend");
      SetText(_LabelBody, "You look amazing and so does your room!");
      SetText(_LabelTask, "Share a Selfie");
      _currentPrize = EmailRewardPrize::coinblast;
      // The queued share is spent once the e-mail is opened; after a DELETE, SpawnQueueShare has
      // to queue another.
      isShareQueued_ = false;
      break;
    case EmailTypes::interstitial:
      SetText(_LabelTask, "View an Ad");
      break;
    case EmailTypes::quorvelnews:
      SetText(_LabelFrom, "From:\nQuorvel Games");
      SetText(_LabelBody, "We've got some exciting news for you!");
      SetText(_LabelTask, "Read Quorvel News");
      _currentPrize = EmailRewardPrize::coinblast;
      _didShowQuorvelNews = true;
      break;
    case EmailTypes::none:
      break;
  }
}

// Shows the prize with one of two sprites. Both are hidden first because the icon may still carry
// the other sprite from the previous e-mail; the tap speed prize borrows the gem sprite with its
// own picture.
void EmailRewards::SetPrizeLine() {
  Sprite* coin = _sprCoin.get();
  Sprite* gem = _sprHb.get();
  if (coin) coin->node().SetShown(false);
  if (gem) gem->node().SetShown(false);
  const PanelMain* main = Main();
  auto show = [](Sprite* sprite, const char* name) {
    if (!sprite) return;
    sprite->SetSprite(name);
    sprite->node().SetShown(true);
  };
  switch (_currentPrize) {
    case EmailRewardPrize::coinvalue:
      SetText(_LabelReward, Format("Reward:    {0}", GHSize::Pretty(_biCurrentReward, "{0:0.##}")));
      show(coin, "Coin");
      break;
    case EmailRewardPrize::coinblast:
      // 180 is the displayed factor when there is no main panel to ask.
      SetText(_LabelReward, Format("Reward:    {0}x Coin Blast", main ? main->GetVeriduviBTCModifier(1) : 180));
      show(coin, "Coin");
      break;
    case EmailRewardPrize::tapbuff:
      SetText(_LabelReward, Format("Reward:    {0}x Tap Speed", GameVars::EmailTapX));
      show(gem, "IconEvent-TapSpeedUp");
      break;
    case EmailRewardPrize::hb1:
    case EmailRewardPrize::hb2:
    case EmailRewardPrize::hb5: {
      const int n = _currentPrize == EmailRewardPrize::hb1   ? GameVars::EmailHbReward1
                    : _currentPrize == EmailRewardPrize::hb2 ? GameVars::EmailHbReward2
                                                             : GameVars::EmailHbReward5;
      SetText(_LabelReward, Format("Reward:    {0}", n));
      show(gem, "Veriduvi0000");
      break;
    }
    case EmailRewardPrize::none:
      SetText(_LabelReward, "");
      break;
  }
}

// Resets first, so the next e-mail is already scheduled if a service is absent or its callback
// does not come. The callbacks hold a handle to this object and do nothing once it is gone. Type
// and prize survive the reset for the reward.
void EmailRewards::DoTask(EmailTypes eType) {
  ResetEmail(false);
  Handle<EmailRewards> self(this);
  switch (eType) {
    case EmailTypes::video:
      if (VideoMediation* ads = VideoMediation::InstanceIfAny())
        ads->ShowVideo(MyAdLocation::emailReward, _VideoProviders, [self](int result) {
          if (self) self->OnVideoResult(result);
        });
      break;
    case EmailTypes::banner:
      // No callback is passed here; the outcome of a banner is handled in OnBannerComplete.
      if (AdBannerManager* banner = AdBannerManager::InstanceIfAny()) banner->ShowBannerAd(false, false);
      break;
    case EmailTypes::push:
      if (PanelMain* main = Main()) main->neighbours().Notify("AppFreeStuff.StartPushEnable");
      break;
    case EmailTypes::tivvetnews:
      StartSequence(ShowTivvetNewsCR());
      break;
    case EmailTypes::share:
      MySocial::ShareRoom(MySocial::ShareRoomSource::Email, [self](int result) {
        if (!self) return;
        if (result == 1) {
          self->EnterRewardMode();
          self->SpawnEmail();
        } else {
          self->ResetEmail(false);
        }
      });
      break;
    case EmailTypes::interstitial:
      if (VideoMediation* ads = VideoMediation::InstanceIfAny())
        ads->ShowAd(MyAdLocation::emailReward, MyAdProviders::all, [self](int result) {
          if (self) self->OnAdResult(result);
        });
      break;
    case EmailTypes::quorvelnews:
      if (ServerSettings* server = ServerSettings::InstanceIfAny(); server && _qvNews)
        server->ServerCampaignShow(*_qvNews, [self](int) {
          if (self) self->StartSequence(self->RewardLaterCR(1));
        });
      break;
    case EmailTypes::invitesocialnet:
    case EmailTypes::none:
      break;
  }
}

Sequence EmailRewards::RewardLaterCR(float delay) {
  co_await Seconds(delay);
  EnterRewardMode();
  SpawnEmail();
}

Sequence EmailRewards::ShowTivvetNewsCR() {
  D::LogD("ShowTivvetNews: {0}", TivvetNewsClient::GetNativeCreative());
  EnsureEventTime(15);
  co_await Seconds(0.5f);
  // The reward does not start here but in the dismiss handler, once the creative has been closed.
  TivvetNewsClient::ShowCreative();
}

// 1 counts the view and brings the REWARD e-mail, 0 shows the error and resets, and other values
// reset without a message.
void EmailRewards::OnVideoResult(int result) {
  EnsureEventTime(5);
  if (result == 1) {
    MySettings::Save(SaveKeys::emailVideoCount, ++_VideoViewCount);
    EnterRewardMode();
    SpawnEmail();
    return;
  }
  if (result == 0) {
    VideoMediation* ads = VideoMediation::InstanceIfAny();
    PopupWindow::Show(PopupWindowStyle::Phone, "OOPS", ads ? ads->LastErrorString() : std::string(), "", "", "OK", "",
                      nullptr);
  }
  ResetEmail(false);
}

void EmailRewards::OnAdResult(int result) {
  EnsureEventTime(5);
  if (result == 1) {
    MySettings::Save(SaveKeys::emailAdCount, ++_AdViewCount);
    EnterRewardMode();
    SpawnEmail();
    return;
  }
  if (result == 0)
    PopupWindow::Show(PopupWindowStyle::Phone, "OOPS", "Something went wrong.", "", "", "OK", "", nullptr);
  ResetEmail(false);
}

// A REWARD e-mail keeps the type of the e-mail before it; without one there is nothing to reward.
void EmailRewards::EnterRewardMode() {
  if (_currentType == EmailTypes::none) {
    D::LogW("EmailRewards: no e-mail to reward");
    return;
  }
  _bRewardMode = true;
}

// Instant skips the REWARD e-mail and pays once the screen is free; otherwise the player first has
// to press the REWARD icon.
void EmailRewards::DoReward(bool bInstant) {
  if (bInstant) {
    StartSequence(DoRewardCR());
    return;
  }
  EnterRewardMode();
  SpawnEmail();
}

Sequence EmailRewards::DoRewardCR() {
  co_await Seconds(0.5f);
  for (;;) {
    PanelMain* main = Main();
    // Waits for a running tap buff or random event to end, looking every half second, since the
    // prize may itself be a tap buff. The panel is fetched anew in each round, and having none
    // counts as not busy.
    const bool busy = main && (main->neighbours().RandomEventVisible() || main->_currentTapBuff != BuffTapType::none);
    if (!busy) break;
    co_await Seconds(0.5f);
  }
  DoRewardActual();
}

void EmailRewards::DoRewardActual() { PayPrize(_currentType, _currentPrize); }

// The type decides only the popup's title; the prize decides what is paid. A prize of none ends
// before the popup, the sound and the panel call.
void EmailRewards::PayPrize(EmailTypes type, EmailRewardPrize prize) {
  std::string title = "REWARD";
  switch (type) {
    case EmailTypes::video:
      title = "VIDEO REWARD";
      break;
    case EmailTypes::banner:
      title = "BANNER REWARD";
      break;
    case EmailTypes::tivvetnews:
    case EmailTypes::quorvelnews:
      title = "NEWS REWARD";
      break;
    case EmailTypes::share:
      title = "SHARE REWARD";
      break;
    case EmailTypes::interstitial:
      title = "AD REWARD";
      break;
    default:
      break;
  }
  if (prize == EmailRewardPrize::none) return;
  EnsureEventTime(10);
  Sound("fanfare2");
  PanelMain* main = Main();
  const double atPayout = main ? main->GetVeriduviBTCConversion() : 0;
  // Both amounts are copied before the popup, because another e-mail could overwrite
  // _biCurrentReward while it is open. If an e-mail opened at a rate of 100 and the rate is 120
  // now, coinvalue pays 100 and coinblast 120.
  const double opened = _biCurrentReward;
  Handle<Sprite> from = _sprCoin;
  auto reset = [self = Handle<EmailRewards>(this)] {
    if (self) self->ResetEmail(false);
  };
  if (prize == EmailRewardPrize::tapbuff) {
    if (main) main->neighbours().ClosePhone();
    PopupWindow::Show(PopupWindowStyle::NoSkip, title,
                      Format("You will receive {0} TIMES your current Per Tap value for the next {1} seconds!",
                             GameVars::EmailTapX, GameVars::EmailTapSeconds),
                      "IconEvent-TapSpeedUp", "SKIP", "", "START!",
                      PopupAction(*this, [reset](int button, std::string) {
                        // The reset comes before the button test, so the next e-mail is scheduled
                        // after SKIP as well as after START!.
                        reset();
                        if (button != 3) return;  // SKIP forfeits the prize
                        if (PanelMain* main = Main())
                          main->BuffStartTap(float(GameVars::EmailTapSeconds), float(GameVars::EmailTapX));
                      }));
    return;
  }
  PopupWindow::Show(PopupWindowStyle::Reward, title, "Thank you!\n\nTap OK for reward.", "", "", "OK!", "",
                    PopupAction(*this,
                                [reset, prize, opened, atPayout, from](int, std::string) {
                                  reset();
                                  PanelMain* main = Main();
                                  if (!main) return;
                                  // The sprite may be gone by the time of the press; the coins
                                  // then start without an origin node.
                                  Node* origin = from ? &from->node() : nullptr;
                                  if (prize == EmailRewardPrize::coinvalue || prize == EmailRewardPrize::coinblast) {
                                    main->SpawnCoin(CoinSourceType::EmailReward, PanelMain::SpawnMode::spawnCoinValue,
                                                    0, origin, prize == EmailRewardPrize::coinvalue ? opened : atPayout,
                                                    true, false);
                                    return;
                                  }
                                  // Coins and the tap buff have been dealt with and none returned
                                  // early, so the last branch stands for hb5.
                                  const int n = prize == EmailRewardPrize::hb1   ? GameVars::EmailHbReward1
                                                : prize == EmailRewardPrize::hb2 ? GameVars::EmailHbReward2
                                                                                 : GameVars::EmailHbReward5;
                                  main->SpawnCoin(CoinSourceType::EmailReward, PanelMain::SpawnMode::spawnVeriduvi, n,
                                                  origin, 0, true, false);
                                }),
                    {}, {}, {}, {}, 2);
}

// With an ad the REWARD e-mail follows at once; without one the player is told, and the next
// e-mail is scheduled when that popup is answered.
void EmailRewards::OnBannerComplete(bool gotAd) {
  if (gotAd) {
    EnterRewardMode();
    SpawnEmail();
    return;
  }
  PopupWindow::Show(PopupWindowStyle::Reward, "BANNER AD",
                    "Unable to retrieve an ad at this time.\n\nPlease try again later.", "", "", "OK!", "",
                    PopupAction(*this, [this](int, std::string) { ResetEmail(false); }), {}, {}, {}, {}, 2);
}

void EmailRewards::OnNewBannerVisible() { MySettings::Save(SaveKeys::emailBannerCount, ++_BannerViewCount); }

// Queues a share e-mail, at most one per hour unless bSkipTimeCheck is set. After a prompt at
// 10:00 a call at 10:59 is ignored, while one at 11:00 is accepted.
void EmailRewards::SpawnQueueShare(float fDelay, bool bSkipTimeCheck) {
  PanelMain* main = Main();
  if (!main || main->_softwareVersion.Version < 1.5f) return;
  const DateTime now = main->neighbours().LocalNow();
  if (!bSkipTimeCheck && MySettings::HasKey(SaveKeys::lastSelfiePrompt)) {
    const DateTime last = UnixTimeCalculator::FromUnixTime(MySettings::Load(SaveKeys::lastSelfiePrompt, 0));
    if ((now - last).TotalHours() < 1) return;
  }
  // The hour counts from queuing, not from when the e-mail is seen or opened.
  MySettings::Save(SaveKeys::lastSelfiePrompt, int(UnixTimeCalculator::ToUnixTime(now)));
  isShareQueued_ = true;
  // With another e-mail already on screen its timing is left alone; the flag stays set, and
  // GetRandomType picks the share up later.
  if (_emailState == EmailState::none) _fSpawnEmailTime = Now() + fDelay;
}

void EmailRewards::ToggleEnable() {
  _isEnabled = !_isEnabled;
  MySettings::Save(SaveKeys::settingsEmailRewards, _isEnabled);
  // Takes a visible icon away when switching off and sets a fresh spawn time when switching on. A
  // reward still waiting in _bRewardMode is kept and appears after e-mails are enabled again.
  ResetEmail(false);
}

void EmailRewards::OnGDPRDone() {
  TivvetNewsClient::StartSession("google", false);
  scene().Delay(*this, 10, [self = Handle<EmailRewards>(this)] {
    if (self) self->CheckTivvetNewsAvailable();
  });
}

// Back in the foreground with the e-mail popup open: the e-mail is reset, the popup's buttons still work.
void EmailRewards::OnPause(bool paused) {
  if (!paused && _emailState == EmailState::open && Now() >= 2) ResetEmail(false);
}

// ---- The publisher news library ----

void EmailRewards::Post(std::function<void()> work) {
  std::lock_guard lock(_postedLock);
  _posted.push_back(std::move(work));
}

void EmailRewards::TivvetNewsClient_OnWillShowCreative(bool shouldMuteAudio) {
  D::LogD("TivvetNewsClient_OnWillShowCreative, shouldMuteAudio = {0}", shouldMuteAudio ? "True" : "False");
  Post([this] { PauseGame(true, false); });
}

void EmailRewards::TivvetNewsClient_OnWillShowMoreGames() {
  D::LogD("TivvetNewsClient_OnWillShowMoreGames");
  Post([this] { PauseGame(true, false); });
}

void EmailRewards::TivvetNewsClient_OnDidDismissCreative(bool positiveActionTaken) {
  D::LogD("TivvetNewsClient_OnDidDismissCreative, positiveActionTaken = {0}", positiveActionTaken ? "True" : "False");
  Post([this] {
    PauseGame(false, false);
    // A creative shown before any e-mail of this run is rewarded as the news e-mail it stands for.
    if (_currentType == EmailTypes::none) {
      _currentType = EmailTypes::tivvetnews;
      // coinblast pays the rate at payout, so it needs no _biCurrentReward, which is set when an
      // e-mail is opened.
      _currentPrize = EmailRewardPrize::coinblast;
    }
    EnterRewardMode();
    SpawnEmail();
  });
}

void EmailRewards::TivvetNewsClient_OnDidDismissMoreGames() {
  D::LogD("TivvetNewsClient_OnDidDismissMoreGames");
  Post([this] { PauseGame(false, false); });
}

void EmailRewards::PauseGame(bool shouldPause, bool) {
  // Passes on changes only, so a repeated show or a dismissal without a show does not pause or
  // resume the game twice.
  if (_isPaused == shouldPause) return;
  _isPaused = shouldPause;
  if (GameText* text = GameText::InstanceIfAny()) text->PauseGame(shouldPause);
}

void EmailRewards::DebugEmails() const {
  const Node* parent = _goParent.get();
  D::LogD("_emailState: {0} active: {1}", int(_emailState), parent && parent->shown_self() ? "True" : "False");
}

}  // namespace gh
