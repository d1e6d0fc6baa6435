/*
 * Runs one banner request from its start to its end, whether the banner shows, fails or is tried
 * again. A request goes to the house banner, which answers on a later frame through the manager's
 * loaded or error report. A loaded banner starts a timer in scene time, and the step that finds it
 * expired closes the banner and reports success to the reward e-mails. A failure starts a delayed
 * retry until the count is used up, then reports that no banner came. Whether a request is open
 * and whether its first banner has arrived decide which reports still count.
 */
#include "events/ad_banner_manager.h"

#include <cmath>
#include <string>

#include "core/d.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "events/email_rewards.h"

namespace gh {

// ---- The house banner ----

void HouseBanner::Start() {
  if (Node* shown = banner.get()) shown->SetShown(false);
}

void HouseBanner::Request() { StartSequence(AnswerCR()); }

Sequence HouseBanner::AnswerCR() {
  // The answer waits a frame, so ShowBannerAd has returned to its caller before any report
  // arrives.
  co_await NextFrame();
  AdBannerManager* manager = AdBannerManager::InstanceIfAny();
  // The manager may have gone during the wait; then nobody is left to answer and the banner stays
  // as it is.
  if (!manager) co_return;
  if (failNext > 0) {
    --failNext;
    manager->OnMediationBannerCallback("error", "HouseBanner");
    co_return;
  }
  if (Node* shown = banner.get()) shown->SetShown(true);
  manager->onAdLoadedEvent(kHeightPixels);
}

void HouseBanner::Hide() {
  if (Node* shown = banner.get()) shown->SetShown(false);
}

// ---- The manager ----

bool AdBannerManager::isBannerVisible() {
  const AdBannerManager* manager = InstanceIfAny();
  return manager && manager->_isBannerVisible;
}

bool AdBannerManager::isRequesting() {
  const AdBannerManager* manager = InstanceIfAny();
  return manager && manager->_isRequesting;
}

float AdBannerManager::xAdOffset() {
  const AdBannerManager* manager = InstanceIfAny();
  // Without a manager this gives the same 91 that a new manager starts with.
  return manager ? manager->_xAdOffset : 91;
}

void AdBannerManager::Setup() {
  Singleton::Setup();
  EnableSteps();
}

float AdBannerManager::Now() const { return float(scene().time()); }

void AdBannerManager::ShowBannerAd(bool bRetry, bool bDisableReward) {
  D::LogD("AdBannerManager: ShowBannerAd(bRetry={0}, bDisableReward={1})", bRetry ? "True" : "False",
          bDisableReward ? "True" : "False");
  _isRequesting = true;
  _bDisableReward = bDisableReward;
  _gotFirstAd = false;
  // A fresh request starts counting at 0, and only a retry raises the count that onAdFailedEvent
  // compares with retryMax.
  _retryCount = bRetry ? _retryCount + 1 : 0;
  CreateBanner();
}

void AdBannerManager::CreateBanner() {
  D::LogD("AdBannerManager: CreateBanner()");
  if (HouseBanner* house = HouseBanner::InstanceIfAny()) {
    house->Request();
    return;
  }
  // Without a banner service the request must still end, or no e-mail would ever come again.
  OnMediationBannerCallback("error", "none");
}

void AdBannerManager::onAdLoadedEvent(float height) {
  D::LogD("AdBannerManager: onAdLoadedEvent(height={0})", height);
  _isBannerVisible = true;
  // Only the first load of an open request goes further. A repeated report would otherwise restart
  // the timer and keep the banner up longer.
  if (!_isRequesting || _gotFirstAd) return;
  if (height > 0) {
    // Interface units per pixel at the density the interface is drawn for.
    constexpr float pixelSize = 0.5f;
    // The house banner's 100 pixels give ceil(100 * 0.5) + 1 = 51 units. A height of zero or less
    // keeps the offset used before.
    _xAdOffset = std::ceil(height * pixelSize) + 1;
    D::LogD("AdBannerManager: height={0} xAddOffset={1} PixelSize={2}", height, _xAdOffset, pixelSize);
  }
  _gotFirstAd = true;
  if (GameText* text = GameText::InstanceIfAny()) text->OnBannerVisible(true, _xAdOffset);
  if (EmailRewards* email = EmailRewards::InstanceIfAny()) email->OnNewBannerVisible();
  _timerAd = Now() + float(GameVars::BannerAdSeconds + 5);
}

void AdBannerManager::Step(float) {
  // The timer means something only while a banner is up for an open request, so both flags are
  // tested before it.
  if (!_isBannerVisible || !_isRequesting || Now() < _timerAd) return;
  // The state is cleared before the e-mail is told, so its handler already finds the banner closed
  // and no request open.
  CloseBannerAd();
  if (!_bDisableReward)
    if (EmailRewards* email = EmailRewards::InstanceIfAny()) email->OnBannerComplete(true);
  _bDisableReward = false;
}

void AdBannerManager::CloseBannerAd() {
  D::LogD("AdBannerManager: CloseBannerAd()");
  _isBannerVisible = false;
  _isRequesting = false;
  _gotFirstAd = false;
  if (HouseBanner* house = HouseBanner::InstanceIfAny()) house->Hide();
  if (GameText* text = GameText::InstanceIfAny()) text->OnBannerVisible(false, _xAdOffset);
}

void AdBannerManager::onAdFailedEvent() {
  D::LogW("AdBannerManager: onAdFailedEvent");
  // The counts 0 and 1 lead to another attempt and 2 ends the request, so a banner is asked for
  // three times at most.
  if (_retryCount < retryMax) {
    StartSequence(RetryCR());
    return;
  }
  if (_isRequesting && !_gotFirstAd) {
    _bDisableReward = false;
    if (EmailRewards* email = EmailRewards::InstanceIfAny()) email->OnBannerComplete(false);
    CloseBannerAd();
  }
}

Sequence AdBannerManager::RetryCR() {
  D::LogD("AdBannerManager: Retrying in 10 Seconds");
  co_await Seconds(kRetrySeconds);
  // CloseBannerAd may have ended the request during the wait; the retry is then dropped.
  if (!_isRequesting) co_return;
  D::LogD("AdBannerManager: Retrying Attempt={0}", _retryCount);
  // Passes the reward choice of the first attempt on, since ShowBannerAd overwrites it.
  ShowBannerAd(true, _bDisableReward);
}

void AdBannerManager::OnMediationBannerCallback(const std::string& adState, const std::string& adTag) {
  D::LogD("AdBannerManager: OnBannerCallback(adState={0} adTag={1})", adState, adTag);
  if (adState == "click") {
    D::Log("AdBannerManager: onAdClickedEvent");
  } else if (adState == "error") {
    if (GameText* text = GameText::InstanceIfAny()) text->OnBannerVisible(false, _xAdOffset);
    // The request itself stays open here; onAdFailedEvent decides whether it is tried again or
    // closed.
    _isBannerVisible = false;
    onAdFailedEvent();
  }
}

}  // namespace gh
