/*
 * Decides at scene start whether consent is already stored and either passes straight through or
 * shows the panel and waits for Click_Accept. Both ways run the same sequence, ContinueGameCR,
 * whose flag says whether the player has just pressed the button. The link buttons and their click
 * handlers share Address, so a button is shown under the same condition that lets its click open a
 * page.
 */
#include "services/gdpr_accept.h"

#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/ui/button.h"
#include "platform/platform.h"
#include "services/quorvel_analytics.h"

namespace gh {

bool GDPRAccept::isAccepted() {
  const GDPRAccept* gate = InstanceIfAny();
  return gate && gate->accepted_;
}

void GDPRAccept::Start() {
  // The links are shown only when their addresses are configured.
  if (Button* terms = termsButton.get()) terms->node().SetShown(!Address(kDeveloperSite, kTermsOfServicePath).empty());
  if (Button* privacy = privacyButton.get())
    privacy->node().SetShown(!Address(kPublisherSite, kPrivacyPolicyPath).empty());
  if (MySettings::Load(SaveKeys::GDPRAccepted, false)) {
    StartSequence(ContinueGameCR(false));  // runs to its end at once, inside the scene's start
  } else if (Node* shown = panel.get()) {
    shown->SetShown(true);
  }
}

void GDPRAccept::Click_Accept() {
  if (accepted_) return;  // a second press while the window leaves
  // Stored before the sequence starts, so the answer is kept even if the sequence does not reach
  // its end.
  MySettings::Save(SaveKeys::GDPRAccepted, true);
  StartSequence(ContinueGameCR(true));
}

Sequence GDPRAccept::ContinueGameCR(bool clickedAccept) {
  // Set before the first wait and before the event: it blocks a second press, and listeners of
  // OnGDPRDone already find isAccepted true.
  accepted_ = true;
  if (clickedAccept) {
    if (Node* window = termsWindow.get()) window->SetShown(false);
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await EndOfFrame();
  }
  OnGDPRDone.Raise();
  // Reported after the event, on which the services start, and only for a real press, not on later
  // starts.
  if (clickedAccept) QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Accept_Gdpr);
  if (Node* disclaimer = bitcoinDisclaimer.get()) disclaimer->SetShown(true);
  // Hiding our own object ends this sequence, so it comes last.
  if (Node* shown = panel.get()) shown->SetShown(false);
  node().SetShown(false);
}

std::string GDPRAccept::Address(const Setting<std::string>& site, const char* path) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  std::string base = host ? host->config().Get(site) : std::string();
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes are gone by now, so a site ending in "/" and a path beginning with one join
  // with a single slash.
  return base.empty() ? std::string() : base + path;
}

void GDPRAccept::Click_TermsofService() {
  std::string url = Address(kDeveloperSite, kTermsOfServicePath);
  // An address that is not empty came from the host's configuration, so the host exists here.
  if (!url.empty()) PlatformHost::Instance()->platform().device().OpenUrl(url);
}

void GDPRAccept::Click_PrivacyPolicy() {
  std::string url = Address(kPublisherSite, kPrivacyPolicyPath);
  if (!url.empty()) PlatformHost::Instance()->platform().device().OpenUrl(url);
}

}  // namespace gh
