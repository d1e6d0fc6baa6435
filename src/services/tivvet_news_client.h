// The bridge to the publisher's news and cross-promotion library, which shows full-screen promotional creatives and a
// more-games screen. Each operation is one call on the library; its four callbacks come back as the events below.
// The bridge adds only what it must remember: whether the session was started and which pushed campaign last
// opened the game.
//
// TivvetNewsLibrary is the library on this machine: it has no creatives of its own to show, so a creative or the
// more-games screen that is asked for is announced and dismissed at once, a frame apart, on its own timer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/event.h"

namespace gh {

class TivvetNewsLibrary : public Singleton<TivvetNewsLibrary> {
 public:
  using BoolCallback = void (*)(bool);
  using VoidCallback = void (*)();

  // The launch intent's "notification_campaign_id" extra, as the system would hand it over.
  std::optional<std::string> launchCampaign;
  // What the game has passed on, for tests and the debug tools.
  std::vector<std::string> calls;

  void startSession(const std::string& platform, bool gdpr);
  void onNewIntent(const std::string& campaign);
  void setDebugLoggingEnabled(bool enabled) { debugLogging = enabled; }
  void showCreative(bool explicitRequest);
  void showMoreGames();
  bool hasPendingCreative(bool) const { return false; }
  std::string getNativeCreative() const { return "{}"; }

  void setNewsCreativeShowCallback(BoolCallback callback) { creativeShow = callback; }
  void setNewsCreativeDismissCallback(BoolCallback callback) { creativeDismiss = callback; }
  void setNewsMoreGamesShowCallback(VoidCallback callback) { moreGamesShow = callback; }
  void setNewsMoreGamesDismissCallback(VoidCallback callback) { moreGamesDismiss = callback; }
  int registrations = 0;
  bool debugLogging = false;

 private:
  Sequence ShowCR(bool moreGames);
  BoolCallback creativeShow = nullptr, creativeDismiss = nullptr;
  VoidCallback moreGamesShow = nullptr, moreGamesDismiss = nullptr;
};

class TivvetNewsClient : public Singleton<TivvetNewsClient> {
 public:
  Event<bool> OnWillShowCreative;    // shouldMuteAudio
  Event<bool> OnDidDismissCreative;  // positiveActionTaken
  Event<> OnWillShowMoreGames;
  Event<> OnDidDismissMoreGames;

  static void StartSession(const std::string& platform, bool gdpr);
  static void SetDebugLoggingEnabled(bool enabled);
  static void ShowCreative(bool explicitRequest = false);
  static void ShowMoreGames();
  static bool ShowPushCampaign();
  static std::string GetSupportIdentifier();
  static std::string GetSupportResponseContent(int id);
  static int GetSupportResponseId();
  static void AcknowledgeSupportResponse(int id);
  static bool HasPendingCreative(bool explicitRequest = false);
  static bool HasPushCampaign();
  static int AvailableCampaignCount();
  static std::string GetNativeCreative();
  static void HitNativeCreative(int creativeId);
  static void DismissedNativeCreative(int creativeId);
  static void ResetCreativeViews();

  bool initialized() const { return _initialized; }
  const std::optional<std::string>& campaignFromLastIntent() const { return _campaignFromLastIntent; }

 private:
  // The receivers handed to the library; they raise the events on whatever thread the library calls back.
  static void ReceiveCreativeShow(bool shouldMuteAudio);
  static void ReceiveCreativeDismiss(bool positiveActionTaken);
  static void ReceiveMoreGamesShow();
  static void ReceiveMoreGamesDismiss();
  static void Call(const std::string& what);

  bool _initialized = false;
  std::optional<std::string> _campaignFromLastIntent;
};

}  // namespace gh
