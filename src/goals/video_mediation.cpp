/*
 * Carries each request for a video or an interstitial from the caller's call to its answer, and
 * polls on behalf of a watch button. A show call waits two frames, stores the caller's callback
 * and asks the service to play; the sponsor break then reports back through the listener methods,
 * which pause the game, note a reward and finally answer. The stored callbacks, the reward flag
 * and the pause flag are the state that links these steps. The consent event has to come first,
 * because it hands the service its listener, and until then no service is asked to show anything.
 */
#include "goals/video_mediation.h"

#include <cmath>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "presentation/popup_window.h"
#include "services/gdpr_accept.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

// A key that was never saved counts as 0, so the first call stores 1.
void CountUp(SaveKeys key) { MySettings::Save(key, MySettings::Load(key, 0) + 1); }

bool DebugMenu() {
  const GameVars* vars = GameVars::InstanceIfAny();
  return vars && vars->DebugMenu;
}

}  // namespace

// ---- The sponsor break ----

void SponsorBreak::Start() {
  if (Node* shown = panel.get()) shown->SetShown(false);
}

// The listener is kept as a bare pointer and must outlive its use here. Both show methods do
// nothing until it is set.
void SponsorBreak::Init(const std::string&, bool, AdServiceListener& listener) { _listener = &listener; }

void SponsorBreak::SetReady(bool ready) {
  // Only a change is reported, so setting the same state twice stays silent. Before Init the new
  // state is still stored, but nobody is told.
  if (ready == _ready) return;
  _ready = ready;
  if (_listener) _listener->OnVideoAvailabilityChanged(ready);
}

void SponsorBreak::ShowRewardedVideo() {
  if (!_listener || _showing) return;
  if (_failNext) {
    // The failure is taken out before the listener hears of it, so it spoils one show only and a
    // retry from inside the callback gets a real break.
    AdError error = *std::exchange(_failNext, std::nullopt);
    _listener->OnVideoShowFailed(error);
    return;
  }
  // Remembered outside the sequence because Click_Cancel has to know which kind of break it ends.
  _rewardedBreak = true;
  _listener->OnVideoOpened();
  _listener->OnVideoStarted();
  _break = StartSequence(BreakCR(true));
}

void SponsorBreak::ShowInterstitial() {
  if (!_listener || _showing) return;
  if (_failNext) {
    AdError error = *std::exchange(_failNext, std::nullopt);
    _listener->OnInterstitialShowFailed(error);
    return;
  }
  _rewardedBreak = false;
  _listener->OnInterstitialShown();
  _break = StartSequence(BreakCR(false));
}

Sequence SponsorBreak::BreakCR(bool rewarded) {
  _showing = true;
  if (Label* title = lblTitle.get()) title->SetText(rewarded ? "A word from our sponsor" : "A short break");
  if (Node* shown = panel.get()) shown->SetShown(true);
  // Unscaled, since the game stands still while the break plays.
  for (int left = int(kBreakSeconds); left > 0; --left) {
    // With kBreakSeconds at 5 the label reads 5, 4, 3, 2, 1, one real second each; 0 is never
    // displayed.
    if (Label* countdown = lblCountdown.get()) countdown->SetText(std::to_string(left));
    co_await RealSeconds(1);
  }
  Finish(rewarded, true);
}

void SponsorBreak::Click_Cancel() {
  if (!_showing) return;
  // Stopped first, so that the sequence cannot run on to its own Finish and report a cancelled
  // break as completed.
  StopSequence(_break);
  Finish(_rewardedBreak, false);
}

// Both ends of a break meet here. A completed video reports ended, rewarded, closed; a cancelled
// one reports closed alone, which the facade turns into a 0. An interstitial ignores the completed
// flag, so cancelling it still counts as closed and answers 1.
void SponsorBreak::Finish(bool rewarded, bool completed) {
  // Cleared before any callback, so that a listener asking for availability already sees the break
  // as over.
  _showing = false;
  if (Node* shown = panel.get()) shown->SetShown(false);
  if (!_listener) return;
  if (!rewarded) {
    _listener->OnInterstitialClosed();
    return;
  }
  if (completed) {
    _listener->OnVideoEnded();
    _listener->OnVideoRewarded("SponsorBreak");
  }
  _listener->OnVideoClosed();
}

// ---- The facade ----

void VideoMediation::Start() {
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny())
    hub->OnGDPRDone.Subscribe(*this, &VideoMediation::OnGDPRDone);
}

void VideoMediation::OnPause(bool paused) {
  if (_service && !D::InEditor()) _service->OnApplicationPause(paused);
}

void VideoMediation::OnGDPRDone() {
  // The service is initialised at most once, however often the consent event fires. The flag is
  // set even without a service, so SetService has to come before this.
  if (_started) return;
  D::Log("VideoMediation Initializing...");
  _started = true;
  if (!_service) return;
  _service->SetAdaptersDebug(DebugMenu());
  _service->Init("", true, *this);
}

// Not a pure query: while ad issues are simulated each ask that reaches the counter moves it. Asks
// one to sixteen raise count from 0 to 16 and return false; the seventeenth resets it and passes
// the question on to the service.
bool VideoMediation::VideoOffersAvailable() {
  if (!GDPRAccept::isAccepted() || !_service || !_started) return false;
  const GameVars* vars = GameVars::InstanceIfAny();
  if (vars && vars->DebugSimulateAdIssues) {
    // Only every 17th ask finds a video.
    if (count < 16) {
      ++count;
      return false;
    }
    count = 0;
  }
  return _service->IsRewardedVideoAvailable();
}

bool VideoMediation::AdOffersAvailable(MyAdLocation) {
  return GDPRAccept::isAccepted() && _service && _started && _service->IsInterstitialReady();
}

void VideoMediation::ShowVideo(MyAdLocation location, MyVideoProviders, Done aDone) {
  lastError.reset();
  // A reward that came in after its own video had been answered must not pay this one.
  isRewardVideoRewarded = false;
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(5);
  StartSequence(ShowVideoCR(location, std::move(aDone)));
}

Sequence VideoMediation::ShowVideoCR(MyAdLocation location, Done aDone) {
  // The caller's own screen changes of this frame come first.
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (D::InEditor()) co_await RealSeconds(1);
  // The callback goes by reference and is moved away only when the request is taken. After a false
  // it is still here to be answered with -1.
  if (!TryOpenVideo(location, aDone)) {
    PopupWindow::Show(PopupWindowStyle::Phone, "NO VIDEO OFFERS",
                      "Sorry, no video offers available at this time.\n\nPlease check back later!", "", "", "OK!", "",
                      nullptr);
    Answer(aDone, -1);
  }
}

bool VideoMediation::TryOpenVideo(MyAdLocation location, Done& aDone) {
  if (!GDPRAccept::isAccepted()) return false;
  D::LogD("TryOpenVideo: {0}", EnumName(location));
  if (D::InEditor() && !_service) {
    // The development editor has no ad service: a video is watched (or fails) at once.
    aDoneVideo = std::move(aDone);
    const GameVars* vars = GameVars::InstanceIfAny();
    if (vars && vars->DebugSimulateAdIssues) {
      OnVideoShowFailed({1, "EditorErrorTest"});
    } else {
      // The same events in the same order as a completed break, so the normal path through
      // RewardCheckCR answers 1. Nothing was opened, hence the unpause in OnVideoClosed finds the
      // game running and does nothing.
      OnVideoRewarded("EditorTest");
      OnVideoClosed();
    }
    return true;
  }
  // Availability is checked again since frames have passed since the caller asked. The service is
  // asked directly, which leaves the simulated shortage's counter alone.
  if (!_service || !_started || !_service->IsRewardedVideoAvailable()) return false;
  // Stored before the show, because the service may report a failure from inside ShowRewardedVideo
  // and that report answers through aDoneVideo.
  aDoneVideo = std::move(aDone);
  _service->ShowRewardedVideo();
  return true;
}

void VideoMediation::ShowAd(MyAdLocation, MyAdProviders providers, Done aDone) {
  lastError.reset();
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(5);
  StartSequence(ShowAdCR(providers, std::move(aDone)));
}

Sequence VideoMediation::ShowAdCR(MyAdProviders, Done aDone) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  bool opened = false;
  if (GDPRAccept::isAccepted()) {
    D::LogD("TryOpenAd: {0}", "NetworkD");
    if (_service && _started && _service->IsInterstitialReady()) {
      // As with a video, the callback must be in place before the service can call back.
      // Interstitials have no editor shortcut: without a service they end in the popup and -1.
      aDoneAd = std::move(aDone);
      _service->ShowInterstitial();
      opened = true;
    }
  }
  if (!opened) {
    PopupWindow::Show(PopupWindowStyle::Phone, "NO AD OFFERS",
                      "Sorry, no ad offers available at this time.\n\nPlease check back later!", "", "", "OK!", "",
                      nullptr);
    Answer(aDone, -1);
  }
}

std::string VideoMediation::LastErrorString() const {
  std::string text =
      "Either something went wrong or you canceled before finishing the video.\n\nTry closing & restarting the app if "
      "this continues.";
  // The service's own error text is added only with the debug menu on; other players get the
  // general message.
  if (DebugMenu() && lastError) text += "\n\nMediation Error: " + lastError->ToString();
  return text;
}

void VideoMediation::FailVideoNow(int resultCode) {
  // Answering empties the stored callback, so the same video's later close finds nothing left to
  // call.
  Answer(aDoneVideo, resultCode);
  CountUp(SaveKeys::totalAdsInterrupted);
}

void VideoMediation::Answer(Done& done, int result) {
  // Cleared before the call, which may start the next request.
  Done call = std::exchange(done, nullptr);
  if (call) call(result);
}

void VideoMediation::OnVideoOpened() {
  D::LogD("RewardVideo - AdOpened");
  PauseGame(true);
}

void VideoMediation::OnVideoStarted() { D::LogD("RewardVideo - AdStarted"); }

void VideoMediation::OnVideoRewarded(const std::string&) {
  D::LogD("RewardVideo - AdRewarded");
  // Only noted here; the caller is answered after the close, once the game is running again.
  isRewardVideoRewarded = true;
  CountUp(SaveKeys::totalAdsWatched);
}

void VideoMediation::OnVideoClosed() {
  D::LogD("RewardVideo - AdClosedEvent");
  PauseGame(false);
  StartSequence(RewardCheckCR());
}

Sequence VideoMediation::RewardCheckCR() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  // A reward event may come just after the close.
  if (!isRewardVideoRewarded) co_await RealSeconds(0.1f);
  // The flag is read before it is cleared: 1 pays the caller, 0 means the video was closed without
  // a reward.
  Answer(aDoneVideo, isRewardVideoRewarded ? 1 : 0);
  isRewardVideoRewarded = false;
}

void VideoMediation::OnVideoShowFailed(const AdError& error) {
  // Stored before the answer, so that the caller can already read LastErrorString inside its
  // callback.
  lastError = error;
  CountUp(SaveKeys::totalAdsFailed);
  isRewardVideoRewarded = false;
  PauseGame(false);
  Answer(aDoneVideo, 0);
  D::LogD("RewardVideo - Failed {0}", error.ToString());
}

void VideoMediation::OnVideoAvailabilityChanged(bool) { D::LogD("RewardVideo - AvailabilityChanged"); }

void VideoMediation::OnInterstitialShown() {
  D::LogD("Interstital - AdShowSucceeded");
  PauseGame(true);
}

void VideoMediation::OnInterstitialClosed() {
  PauseGame(false);
  Answer(aDoneAd, 1);
}

void VideoMediation::OnInterstitialShowFailed(const AdError& error) {
  lastError = error;
  Answer(aDoneAd, 0);
}

void VideoMediation::PauseGame(bool shouldPause) {
  // Repeated calls must stop here. A second pause would save the scale 0 as the one to return to,
  // and resuming would then leave the game frozen.
  if (shouldPause == _isPaused) return;
  _isPaused = shouldPause;
  // Game time stands still while a break plays; the break itself counts unscaled time.
  Scene& running = scene();
  if (shouldPause) {
    _scaleBeforePause = running.time_scale();
    running.set_time_scale(0);
  } else {
    running.set_time_scale(_scaleBeforePause);
  }
  if (PanelMain* main = PanelMain::InstanceIfAny()) {
    main->neighbours().MuteMusicAndAmbience(shouldPause);
    main->EventEnsureTime(5);
  }
}

// ---- The watch button's readiness ----

void IsAdReady::OnShown() {
  adFound = false;
  enableTimeout = true;
  timedOut = false;
  updateTimer = timeoutTimer = 0;
  // Checked at once, so the button is right from the start instead of after the first half second.
  Check();
}

void IsAdReady::OnHidden() {
  if (Node* spinner = loadingIndicator.get()) spinner->SetShown(false);
  if (Node* disabled = disabledButton.get()) disabled->SetShown(false);
  if (Label* label = noAdLabel.get()) label->SetText("Loading video");
  updateTimer = timeoutTimer = 0;
  adFound = false;
}

void IsAdReady::Check() {
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  const bool ready = ads && ads->VideoOffersAvailable();
  if (Node* watch = watchButton.get()) watch->SetShown(ready);
  if (Node* spinner = loadingIndicator.get()) spinner->SetShown(!ready);
  if (Node* disabled = disabledButton.get()) disabled->SetShown(!ready);
  if (ready)
    if (Label* label = noAdLabel.get()) label->SetText("Loading video");
  adFound = ready;
}

// Until a video is found this polls every half second. After more than five seconds it hides the
// spinner and reads "Still trying" for one second without polling, then starts the next round.
// Once a video is found, polling rests until the panel is shown again.
void IsAdReady::Step(float dt) {
  updateTimer += dt;
  if (adFound) return;
  if (enableTimeout) {
    timeoutTimer += dt;
    if (timeoutTimer > 5) {
      enableTimeout = false;
      timedOut = true;
      if (Node* spinner = loadingIndicator.get()) spinner->SetShown(false);
      if (Label* label = noAdLabel.get()) label->SetText("Still trying");
      // Zeroed so that the one-second rest is measured from now; neither branch below can fire in
      // this same step.
      updateTimer = timeoutTimer = 0;
    }
  }
  if (timedOut && updateTimer >= 1) {
    enableTimeout = true;
    timedOut = false;
    if (Node* spinner = loadingIndicator.get()) spinner->SetShown(true);
    if (Label* label = noAdLabel.get()) label->SetText("Loading video");
    updateTimer = 0;
  } else if (!timedOut && updateTimer >= 0.5f) {
    // Not reached during the rest, where Check would bring the spinner back.
    Check();
    updateTimer = 0;
  }
}

void VideoMediation::ValidateIntegration() {
  if (!_service) {
    D::LogW("VideoMediation: no ad service is set");
    return;
  }
  // Reports the service's raw answers, without the consent test or the simulated shortage of
  // VideoOffersAvailable.
  D::LogD("VideoMediation: service started={0} video ready={1} interstitial ready={2}", _started,
          _service->IsRewardedVideoAvailable(), _service->IsInterstitialReady());
}

}  // namespace gh
