// The banner ad that a reward e-mail asks for: once the banner is on screen it stays 35 seconds of game time, the
// popups move up to make room for it, and when it closes the e-mail's reward is paid. A failed request is tried
// twice more, 10 seconds apart, and then the e-mail hears that no banner came.
//
// The banner on this machine is our own house banner (HouseBanner), drawn by the scene; it answers every request on
// a later frame, and can be told to fail for tests.
#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;

// The banner service on this machine: a house banner at the bottom of the screen.
class HouseBanner : public Singleton<HouseBanner> {
 public:
  static constexpr float kHeightPixels = 100;

  Handle<Node> banner;  // set by the screen
  int failNext = 0;     // that many requests fail before one shows

  void Start() override;
  // Answers on the next frame: the manager's loaded report with the banner's height, or its error report.
  void Request();
  void Hide();

 private:
  Sequence AnswerCR();
};

class AdBannerManager : public Singleton<AdBannerManager> {
 public:
  static constexpr int retryMax = 2;
  static constexpr float kRetrySeconds = 10;

  static bool isBannerVisible();
  static bool isRequesting();
  static float xAdOffset();

  void Setup() override;
  void Step(float dt) override;

  void ShowBannerAd(bool bRetry, bool bDisableReward);
  void CloseBannerAd();
  void onAdLoadedEvent(float height);
  void onAdFailedEvent();
  void OnMediationBannerCallback(const std::string& adState, const std::string& adTag);
  void CreateBanner();

  int retryCount() const { return _retryCount; }

 private:
  Sequence RetryCR();
  float Now() const;

  bool _isBannerVisible = false;
  bool _isRequesting = false;
  float _xAdOffset = 91;
  bool _gotFirstAd = false;
  int _retryCount = 0;
  bool _bDisableReward = false;
  float _timerAd = 0;
};

}  // namespace gh
