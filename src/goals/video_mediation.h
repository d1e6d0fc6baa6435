// Rewarded videos and interstitials. VideoMediation is the game's one front end to an ad service: it starts the
// service on consent, says whether a video can be shown, shows one, pauses the game while it plays and answers its
// caller with 1 (rewarded, or an interstitial closed), 0 (not rewarded or failed) or -1 (nothing available). Callers
// own every cap, cooldown and reward.
//
// The service here is our own sponsor break: a five-second break with a countdown and a cancel button, which runs on
// unscaled time so that it goes on while the game stands still. It is ready unless told otherwise, and it can be
// told to fail its next show. IsAdReady keeps a watch button in step with the availability of a video.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/scene/handle.h"
#include "services/quorvel_analytics_types.h"

namespace gh {

class Button;
class Label;
class Node;

// The requested video network: only logged.
enum class MyVideoProviders : int { all = 0, NetworkA = 1, NetworkB = 2, NetworkC = 3, NetworkD = 4 };
// The requested interstitial network: only logged.
enum class MyAdProviders : int { all = 0, NetworkD = 4 };

// A failed show, as the service reports it.
struct AdError {
  int code = 0;
  std::string text;
  std::string ToString() const { return "code " + std::to_string(code) + ": " + text; }
};

// What the facade hears from the ad service; each reaction runs on the main thread.
class AdServiceListener {
 public:
  virtual ~AdServiceListener() = default;
  virtual void OnVideoOpened() = 0;
  virtual void OnVideoStarted() = 0;
  virtual void OnVideoEnded() = 0;
  virtual void OnVideoRewarded(const std::string& placement) = 0;
  virtual void OnVideoClosed() = 0;
  virtual void OnVideoShowFailed(const AdError& error) = 0;
  virtual void OnVideoAvailabilityChanged(bool available) = 0;
  virtual void OnInterstitialShown() = 0;
  virtual void OnInterstitialClosed() = 0;
  virtual void OnInterstitialShowFailed(const AdError& error) = 0;
};

// What the facade needs of an ad service.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Init(const std::string& appKey, bool consent, AdServiceListener& listener) = 0;
  virtual void SetAdaptersDebug(bool on) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
};

// The local ad service: a sponsor break of our own, drawn by scene/sponsor_break_screen.
class SponsorBreak : public Singleton<SponsorBreak>, public AdService {
 public:
  static constexpr float kBreakSeconds = 5;

  Handle<Node> panel;
  Handle<Label> lblCountdown;
  Handle<Label> lblTitle;

  void Start() override;

  void Init(const std::string& appKey, bool consent, AdServiceListener& listener) override;
  void SetAdaptersDebug(bool) override {}
  bool IsRewardedVideoAvailable() const override { return _ready && !_showing; }
  void ShowRewardedVideo() override;
  bool IsInterstitialReady() const override { return _ready && !_showing; }
  void ShowInterstitial() override;
  void OnApplicationPause(bool) override {}

  // For tests and developer tools: whether a break is ready, and a failure for the next show.
  void SetReady(bool ready);
  void FailNextShow(AdError error) { _failNext = std::move(error); }
  bool showing() const { return _showing; }

  void Click_Cancel();

 private:
  Sequence BreakCR(bool rewarded);
  void Finish(bool rewarded, bool completed);

  AdServiceListener* _listener = nullptr;
  bool _ready = true;
  bool _showing = false;
  bool _rewardedBreak = false;
  uint64_t _break = 0;
  std::optional<AdError> _failNext;
};

class VideoMediation : public Singleton<VideoMediation>, public AdServiceListener {
 public:
  using Done = std::function<void(int)>;

  // The service to drive; the scene gives the sponsor break. Without one nothing is ever available.
  void SetService(AdService* service) { _service = service; }

  void Start() override;
  void OnPause(bool paused) override;

  void OnGDPRDone();
  bool VideoOffersAvailable();
  bool AdOffersAvailable(MyAdLocation location);
  void ShowVideo(MyAdLocation location, MyVideoProviders providers, Done aDone);
  void ShowAd(MyAdLocation location, MyAdProviders providers, Done aDone);
  std::string LastErrorString() const;
  void FailVideoNow(int resultCode);

  // The developer's check of the service: it logs what it finds.
  void ValidateIntegration();
  // A developer switch of the debug console; the facade itself does not read it.
  static inline bool DebugFailTimeout = false;

  bool isPaused() const { return _isPaused; }
  bool serviceStarted() const { return _started; }

  // The service's reactions.
  void OnVideoOpened() override;
  void OnVideoStarted() override;
  void OnVideoEnded() override {}
  void OnVideoRewarded(const std::string& placement) override;
  void OnVideoClosed() override;
  void OnVideoShowFailed(const AdError& error) override;
  void OnVideoAvailabilityChanged(bool available) override;
  void OnInterstitialShown() override;
  void OnInterstitialClosed() override;
  void OnInterstitialShowFailed(const AdError& error) override;

 private:
  Sequence ShowVideoCR(MyAdLocation location, Done aDone);
  Sequence ShowAdCR(MyAdProviders providers, Done aDone);
  Sequence RewardCheckCR();
  bool TryOpenVideo(MyAdLocation location, Done& aDone);
  void PauseGame(bool shouldPause);
  static void Answer(Done& done, int result);

  AdService* _service = nullptr;
  Done aDoneVideo, aDoneAd;
  bool isRewardVideoRewarded = false;
  std::optional<AdError> lastError;
  int count = 0;
  bool _isPaused = false;
  bool _started = false;
  float _scaleBeforePause = 1;
};

// Keeps a watch-video button in step with the availability of a video while its panel is shown.
class IsAdReady : public Component {
 public:
  Handle<Node> watchButton, disabledButton, loadingIndicator;
  Handle<Label> noAdLabel;

  void Setup() override { EnableSteps(); }
  void OnShown() override;
  void OnHidden() override;
  void Step(float dt) override;

 private:
  void Check();
  float updateTimer = 0, timeoutTimer = 0;
  bool enableTimeout = true, timedOut = false, adFound = false;
};

}  // namespace gh
