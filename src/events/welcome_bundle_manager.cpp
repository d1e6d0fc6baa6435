/*
 * Runs a one-time store offer whose progress lives in saved settings, so a restart can pick it up
 * again. Init resumes an offer already presented and ActivateBundle presents a new one; both reach
 * ActivateBundleTimer, whose callbacks refresh the HUD icon and close the offer. Which bundle is
 * on offer is stored on the store's bundle page, while this class holds the countdown and one
 * pending forced click. ForceClick stores a callback, and Click_HUDBundle runs it in place of the
 * usual opening of the store. OnBundlePurchased saves its keys first, then ends the offer and
 * hands out the goods.
 */
#include "events/welcome_bundle_manager.h"

#include "core/d.h"
#include "core/date_time_timer.h"
#include "core/hud/bundle_icon.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/smart_phone.h"
#include "core/timer_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "goals/store/app_store_bundle.h"
#include "goals/store/app_store_special.h"
#include "platform/platform.h"

namespace gh {

namespace {

DateTime LocalNow() {
  const TimerManager* timers = TimerManager::InstanceIfAny();
  return timers ? timers->Clock().Now() : DateTime{};
}

const Clock* PlatformClock() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? &host->platform().clock() : nullptr;
}

bool TutorialDone() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  return main && main->neighbours().TutorialDone();
}

}  // namespace

WelcomeBundleManager::WelcomeBundleManager() = default;
WelcomeBundleManager::~WelcomeBundleManager() = default;

void WelcomeBundleManager::Start() {
  // An Init that ran earlier is not repeated here, since it would drop the running countdown and
  // build it anew from the saved date.
  if (!initialized) Init();
}

void WelcomeBundleManager::SetAvailable(SpecialBundles bundle) {
  // The page holds the only record of what is on offer. Without a page nothing is stored, and
  // OpenBundleApp later reads None.
  if (AppStoreBundle* page = AppStoreBundle::Instance()) {
    page->bundleAvailable = bundle;
    page->UpdateBundles();
  }
}

void WelcomeBundleManager::RebuildSpecialRows() {
  if (AppStoreSpecial* special = AppStoreSpecial::Instance()) special->RecreateUpgradeItems();
}

void WelcomeBundleManager::Init() {
  // A new set-up replaces the countdown of the last one: there is only ever one.
  bundleTimer.reset();
  SetAvailable(SpecialBundles::None);
  initialized = true;
  const bool presented = MySettings::Load(SaveKeys::presentedWelcomeBundle1, false);
  if (presented) AppStoreSpecial::SetEventVisibleState(AppStoreSpecial::SpecialEventID::Arcade, true);
  if (BundleIcon* icon = Icon()) icon->SetVisible(false);
  TutorialResetButtons();
  // Only an offer that was presented and has neither expired nor been bought has a countdown to
  // resume.
  if (!presented || MySettings::Load(SaveKeys::welcomeBundle1Expired, false) ||
      MySettings::Load(SaveKeys::IAPWelcomeBundle1, false))
    return;
  const Clock* clock = PlatformClock();
  const int64_t binary = MySettings::Load(SaveKeys::offeredWelcomeBundle1DateTime, int64_t{0});
  // The end is the saved start plus 48 hours, and the remainder is measured from now. Started
  // Monday 10:00 and resumed Tuesday 16:00, 30 hours are gone and 18 are left.
  const TimeSpan left = clock && binary != 0 ? (DateTime::FromTicks(MySettings::DateFromBinary(binary, *clock).ticks) +
                                                TimeSpan::FromHours(bundleDurationInHours)) -
                                                   LocalNow()
                                             : TimeSpan{};
  if (left.Ticks() <= 0) {
    // No time left (or no readable date): the offer is over now, not at some later tick.
    OnBundleTimerDone();
    return;
  }
  ActivateBundleTimer(left);
  SetAvailable(SpecialBundles::WelcomeBundle1);
}

void WelcomeBundleManager::ActivateBundle() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  // The offer waits until every condition holds at once; a call that comes too early changes
  // nothing, so the caller may simply try again later.
  if (beingShownBundle || MySettings::Load(SaveKeys::presentedWelcomeBundle1, false) || !main ||
      main->_IAPAutoMinerLevel != 0 || !TutorialDone())
    return;
  ShowBundlePanel();
}

void WelcomeBundleManager::ShowBundlePanel() {
  if (MySettings::Load(SaveKeys::presentedWelcomeBundle1, false) || firstShown) return;
  beingShownBundle = firstShown = true;
  // Saved before the player has clicked anything, so that closing the game now makes the next Init
  // resume this countdown instead of presenting the offer again.
  MySettings::Save(SaveKeys::presentedWelcomeBundle1, true);
  AppStoreSpecial::SetEventVisibleState(AppStoreSpecial::SpecialEventID::Arcade, true);
  CreateBundleCountdownTimer();
  SetAvailable(SpecialBundles::WelcomeBundle1);
  RebuildSpecialRows();
  // The store opens only when the player clicks the icon. The callback holds a handle, because the
  // click may come after the manager is gone.
  ForceClick(ClickButton::BundleIcon, false, [self = Handle<WelcomeBundleManager>(this)] {
    if (!self) return;
    self->beingShownBundle = false;
    self->OpenBundleApp();
  });
}

void WelcomeBundleManager::CreateBundleCountdownTimer() {
  // The start is saved for the resume in Init. Without a platform clock it is not saved, but the
  // countdown of this run still starts.
  if (const Clock* clock = PlatformClock())
    MySettings::Save(SaveKeys::offeredWelcomeBundle1DateTime,
                     MySettings::DateToBinary({LocalNow().Ticks(), DateKind::Local}, *clock));
  ActivateBundleTimer(TimeSpan::FromHours(bundleDurationInHours));
}

void WelcomeBundleManager::ActivateBundleTimer(TimeSpan duration) {
  TimerManager* timers = TimerManager::InstanceIfAny();
  if (!timers) return;
  // Assigning the new timer destroys an earlier one, which keeps the countdown single.
  bundleTimer = std::make_unique<DateTimeTimer>(*timers, duration);
  Handle<WelcomeBundleManager> self(this);
  bundleTimer->SetOnUpdate([self] {
    if (self) self->OnBundleTimerUpdate();
  });
  bundleTimer->SetOnDone([self] {
    if (self) self->OnBundleTimerDone();
  });
  bundleTimer->StartTimer();
  // Fills in the icon's time at once rather than leaving it to the first tick.
  OnBundleTimerUpdate();
}

void WelcomeBundleManager::OnBundleTimerUpdate() {
  if (BundleIcon* icon = Icon()) icon->UpdateTime(GetTimeLeft());
}

void WelcomeBundleManager::OnBundleTimerDone() {
  // Ends a countdown from within its own tick: the timer object goes with the frame's timers.
  if (bundleTimer) bundleTimer->SetOnDone([] {});
  SetAvailable(SpecialBundles::None);
  TutorialResetButtons();
  // This key is what makes later calls of Init leave before they start a timer.
  MySettings::Save(SaveKeys::welcomeBundle1Expired, true);
}

void WelcomeBundleManager::EndOffer() {
  // Dropping the timer here means its done callback does not mark the offer as expired; a purchase
  // writes that key itself.
  bundleTimer.reset();
  TutorialResetButtons();
  SetAvailable(SpecialBundles::None);
}

bool WelcomeBundleManager::countdownRunning() const { return bundleTimer && bundleTimer->IsActive(); }

TimeSpan WelcomeBundleManager::GetTimeLeft() const {
  if (!bundleTimer) return {};
  const TimeSpan left = bundleTimer->EndTime() - LocalNow();
  // A finished timer may still be held, so a negative remainder is cut to zero: three seconds past
  // the end reads as 0, not -3.
  return left.Ticks() > 0 ? left : TimeSpan{};
}

void WelcomeBundleManager::OpenBundleApp() {
  const AppStoreBundle* page = AppStoreBundle::Instance();
  const SpecialBundles available = page ? page->bundleAvailable : SpecialBundles::None;
  if (available == SpecialBundles::WelcomeBundle1) MySettings::Save(SaveKeys::presentedWelcomeBundle1, true);
  if (SmartPhone* phone = SmartPhone::InstanceIfAny())
    phone->OpenExternalApp(GHAppSelection::StoreBundle, -1, bundleGO.get(), false);
  RebuildSpecialRows();
}

void WelcomeBundleManager::Click_HUDBundle() {
  // A forced click is used up by one press. The flag is cleared before the callback runs, so the
  // next press opens the store in the usual way.
  if (_forcedPending) {
    _forcedPending = false;
    TutorialResetButtons();
    // The callback is moved out of the member before it runs, so it may itself call ForceClick
    // without its new callback being wiped afterwards.
    if (auto done = std::exchange(_forcedDone, {})) done();
    return;
  }
  OpenBundleApp();
}

void WelcomeBundleManager::OpenActions() {
  const AppStoreBundle* page = AppStoreBundle::Instance();
  if (page && page->bundleAvailable == SpecialBundles::WelcomeBundle1)
    MySettings::Save(SaveKeys::presentedWelcomeBundle1, true);
  RebuildSpecialRows();
}

void WelcomeBundleManager::ForceClick(ClickButton, bool flip, std::function<void()> aDone) {
  _forcedDone = std::move(aDone);
  StartSequence(ForceClickCR(flip));
}

Sequence WelcomeBundleManager::ForceClickCR(bool flip) {
  // The click becomes pending only at the end of the frame; until then a press on the icon still
  // takes the usual path.
  co_await EndOfFrame();
  TutorialResetButtons();
  goClick = bundleGO;
  _forcedPending = true;
  if (Sprite* hand = _sprHandPoint.get()) {
    hand->flip_x = flip;
    hand->node().SetShown(true);
  }
}

void WelcomeBundleManager::TutorialResetButtons() {
  if (Sprite* hand = _sprHandPoint.get()) hand->node().SetShown(false);
}

void WelcomeBundleManager::OnBundlePurchased() {
  D::LogD("Welcome Bundle 1 Purchased!");
  MySettings::Save(SaveKeys::presentedWelcomeBundle1, true);
  MySettings::Save(SaveKeys::welcomeBundle1Expired, true);
  MySettings::Save(SaveKeys::IAPWelcomeBundle1, true);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main) main->_IAPWelcomeBundle1 = MySettings::Load(SaveKeys::IAPWelcomeBundle1, false);
  AppStoreBundle* page = AppStoreBundle::Instance();
  // The mark is read before EndOffer, which makes the page update itself, and it is cleared at the
  // very end so that a later restore is not taken for a new purchase.
  const bool boughtNow = page && page->ClickedBuy;
  EndOffer();
  if (main) {
    if (boughtNow) {
      main->WelcomeBundle1BuyActions();
      MySettings::Save(SaveKeys::specialEventNewItems, true);
      if (AppStoreSpecial* special = AppStoreSpecial::Instance()) special->CheckNewItemsAlert();
    } else {
      main->WelcomeBundle1RestoreActions();
    }
  }
  if (page) page->ClickedBuy = false;
}

}  // namespace gh
