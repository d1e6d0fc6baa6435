/*
 * Forwards static calls from the game to the library singleton and turns the library's callbacks
 * into events on the bridge. A show request starts a timed sequence, which calls the stored
 * function pointers; these lead to the static receivers, which look up the bridge and raise its
 * events. StartSession is what installs those pointers, so a show requested without it is recorded
 * but raises nothing. When no library exists, requests do nothing and queries give a fixed answer.
 */
#include "services/tivvet_news_client.h"

#include "core/d.h"

namespace gh {

// ---- The library on this machine ----

void TivvetNewsLibrary::startSession(const std::string& platform, bool gdpr) {
  // The flag adds a word only when set: platform "ios" with gdpr true is recorded as "startSession
  // ios gdpr", with false as "startSession ios".
  calls.push_back("startSession " + platform + (gdpr ? " gdpr" : ""));
}

void TivvetNewsLibrary::onNewIntent(const std::string& campaign) { calls.push_back("onNewIntent " + campaign); }

void TivvetNewsLibrary::showCreative(bool explicitRequest) {
  calls.push_back(explicitRequest ? "showCreative explicit" : "showCreative");
  StartSequence(ShowCR(false));
}

void TivvetNewsLibrary::showMoreGames() {
  calls.push_back("showMoreGames");
  StartSequence(ShowCR(true));
}

// Announced on the next frame and dismissed on the one after; the timer runs on real time, since the game stands
// still while a creative is up.
Sequence TivvetNewsLibrary::ShowCR(bool moreGames) {
  // The callbacks are read after this wait, not at the request, so one installed in between is
  // still called. A null callback is skipped.
  co_await RealSeconds(0.02f);
  if (moreGames) {
    if (moreGamesShow) moreGamesShow();
  } else if (creativeShow) {
    // The argument is shouldMuteAudio, so listeners are told that the sound may go on.
    creativeShow(false);
  }
  co_await RealSeconds(0.02f);
  if (moreGames) {
    if (moreGamesDismiss) moreGamesDismiss();
  } else if (creativeDismiss) {
    // Reported as closed without a positive action, since nobody has acted on the creative.
    creativeDismiss(false);
  }
}

// ---- The bridge ----

void TivvetNewsClient::Call(const std::string& what) {
  if (TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny()) library->calls.push_back(what);
}

void TivvetNewsClient::StartSession(const std::string& platform, bool gdpr) {
  TivvetNewsClient* bridge = InstanceIfAny();
  TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny();
  if (!bridge || !library) return;
  // The first call starts the session and does not look at the campaign. If launchCampaign is
  // "spring", the second call passes it to onNewIntent and a third skips it, because the
  // remembered value now matches.
  if (!bridge->_initialized) {
    library->startSession(platform, gdpr);
    bridge->_initialized = true;
  } else if (library->launchCampaign && library->launchCampaign != bridge->_campaignFromLastIntent) {
    // A pushed campaign that brought the player back is reported once.
    bridge->_campaignFromLastIntent = library->launchCampaign;
    library->onNewIntent(*library->launchCampaign);
  }
  // Reached on every call that finds both singletons, so a repeated start sets the same four
  // pointers again and raises the registration count by one.
  library->setNewsCreativeShowCallback(&ReceiveCreativeShow);
  library->setNewsCreativeDismissCallback(&ReceiveCreativeDismiss);
  library->setNewsMoreGamesShowCallback(&ReceiveMoreGamesShow);
  library->setNewsMoreGamesDismissCallback(&ReceiveMoreGamesDismiss);
  ++library->registrations;
}

void TivvetNewsClient::SetDebugLoggingEnabled(bool enabled) {
  if (TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny()) library->setDebugLoggingEnabled(enabled);
}

void TivvetNewsClient::ShowCreative(bool explicitRequest) {
  if (TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny()) library->showCreative(explicitRequest);
}

void TivvetNewsClient::ShowMoreGames() {
  if (TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny()) library->showMoreGames();
}

// The request is only recorded; the answer is false with or without a library.
bool TivvetNewsClient::ShowPushCampaign() {
  Call("showPushCampaign");
  D::Log("[TivvetNews] Tried showing pushed campaign - {0}", "NO");
  return false;
}

std::string TivvetNewsClient::GetSupportIdentifier() {
  Call("getSupportIdentifier");
  return "local";
}

std::string TivvetNewsClient::GetSupportResponseContent(int id) {
  Call("getSupportResponseContent " + std::to_string(id));
  return {};
}

int TivvetNewsClient::GetSupportResponseId() {
  Call("getSupportResponseID");
  return 0;
}

void TivvetNewsClient::AcknowledgeSupportResponse(int id) { Call("acknowledgeSupportResponse " + std::to_string(id)); }

// Asks the library directly instead of going through Call, so this query leaves no entry in the
// call list.
bool TivvetNewsClient::HasPendingCreative(bool explicitRequest) {
  const TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny();
  return library && library->hasPendingCreative(explicitRequest);
}

bool TivvetNewsClient::HasPushCampaign() {
  Call("hasPushCampaign");
  return false;
}

int TivvetNewsClient::AvailableCampaignCount() {
  Call("availableCampaignCount");
  return 0;
}

// Gives "{}" with a library but an empty string without one, so a caller that parses the result
// must accept both.
std::string TivvetNewsClient::GetNativeCreative() {
  const TivvetNewsLibrary* library = TivvetNewsLibrary::InstanceIfAny();
  return library ? library->getNativeCreative() : std::string();
}

void TivvetNewsClient::HitNativeCreative(int creativeId) { Call("hitNativeCreative " + std::to_string(creativeId)); }

void TivvetNewsClient::DismissedNativeCreative(int creativeId) {
  Call("dismissedNativeCreative " + std::to_string(creativeId));
}

void TivvetNewsClient::ResetCreativeViews() { Call("resetCreativeViews"); }

// A plain function pointer carries no object, so the bridge is looked up when the callback
// arrives; if there is none, the event is dropped.
void TivvetNewsClient::ReceiveCreativeShow(bool shouldMuteAudio) {
  if (TivvetNewsClient* bridge = InstanceIfAny()) bridge->OnWillShowCreative.Raise(shouldMuteAudio);
}

void TivvetNewsClient::ReceiveCreativeDismiss(bool positiveActionTaken) {
  if (TivvetNewsClient* bridge = InstanceIfAny()) bridge->OnDidDismissCreative.Raise(positiveActionTaken);
}

void TivvetNewsClient::ReceiveMoreGamesShow() {
  if (TivvetNewsClient* bridge = InstanceIfAny()) bridge->OnWillShowMoreGames.Raise();
}

void TivvetNewsClient::ReceiveMoreGamesDismiss() {
  if (TivvetNewsClient* bridge = InstanceIfAny()) bridge->OnDidDismissMoreGames.Raise();
}

}  // namespace gh
