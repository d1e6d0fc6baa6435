// The welcome bundle offer: once in a player's life, when the tutorial is done and no auto miner is owned, a little
// progress presents a bundle for 48 hours on the local clock. A hand points at the new offer icon in the HUD, which
// counts the time down and opens the store's bundle page; the offer ends for good when it is bought or its time is up.
// The manager keeps one countdown, however often it is set up again; an offer with no time left is over at once.
// It also takes the completed purchase: bought just now (the bundle page's mark) it grants the whole bundle,
// otherwise (a restore) it gives back the room pack and the pet.
#pragma once

#include <functional>
#include <memory>

#include "core/singleton.h"
#include "core/time_span.h"
#include "engine/scene/handle.h"

namespace gh {

class BundleIcon;
class DateTimeTimer;
class Node;
class Sprite;

class WelcomeBundleManager : public Singleton<WelcomeBundleManager> {
 public:
  enum class SpecialBundles : int { None = 0, WelcomeBundle1 = 1 };
  enum class ClickButton : int { BundleIcon = 0 };
  static constexpr int bundleDurationInHours = 48;

  // Set by the screen.
  Handle<BundleIcon> bundleIconButton;
  Handle<Node> bundleGO;
  Handle<Sprite> _sprHandPoint;  // the offer's own hand, apart from the tutorial's

  bool initialized = false, beingShownBundle = false, firstShown = false;
  Handle<Node> goClick;

  WelcomeBundleManager();
  ~WelcomeBundleManager() override;

  void Start() override;
  void Init();
  void ActivateBundle();
  void OpenBundleApp();
  void Click_HUDBundle();
  void OpenActions();
  void OnBundlePurchased();
  // The offer ends without expiring (bought): the countdown stops and the icon goes.
  void EndOffer();
  TimeSpan GetTimeLeft() const;
  BundleIcon* Icon() const { return bundleIconButton.get(); }
  void ForceClick(ClickButton clickButton, bool flip, std::function<void()> aDone);
  void TutorialResetButtons();
  bool countdownRunning() const;

 private:
  void ActivateBundleTimer(TimeSpan duration);
  void CreateBundleCountdownTimer();
  void ShowBundlePanel();
  void OnBundleTimerUpdate();
  void OnBundleTimerDone();
  Sequence ForceClickCR(bool flip);
  void SetAvailable(SpecialBundles bundle);
  static void RebuildSpecialRows();

  std::unique_ptr<DateTimeTimer> bundleTimer;
  std::function<void()> _forcedDone;
  bool _forcedPending = false;
};

}  // namespace gh
