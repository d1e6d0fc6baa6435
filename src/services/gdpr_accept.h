// The consent gate: no online service starts before the player has accepted the privacy terms. The first start
// shows the consent panel with its one accept button; the answer is stored, so later starts pass at once. Passing
// sets isAccepted for the run, raises OnGDPRDone (the analytics hub listens and starts the online services) and shows
// the start-up disclaimer.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "platform/config.h"

namespace gh {

class Button;
class Node;

class GDPRAccept : public Singleton<GDPRAccept> {
 public:
  // The two web sites; the pages are fixed paths on them. With no site the consent panel shows no link to it.
  static constexpr Setting<std::string> kDeveloperSite{
      "links.developerSite", "", "The developer's web site, as https://example.org; its terms of service are linked"};
  static constexpr Setting<std::string> kPublisherSite{
      "links.publisherSite", "", "The publisher's web site, as https://example.org; its privacy policy is linked"};
  static constexpr SettingInfo kSettings[] = {kDeveloperSite, kPublisherSite};
  static constexpr const char* kTermsOfServicePath = "/terms-of-service";
  static constexpr const char* kPrivacyPolicyPath = "/privacy-policy/";

  // Set by the screen.
  Handle<Node> panel;
  Handle<Node> termsWindow;
  Handle<Node> bitcoinDisclaimer;
  Handle<Button> termsButton, privacyButton;

  static bool isAccepted();
  Event<> OnGDPRDone;

  void Start() override;
  void Click_Accept();
  void Click_TermsofService();
  void Click_PrivacyPolicy();

 private:
  Sequence ContinueGameCR(bool clickedAccept);
  // The page on the site, or nothing when the site is not configured.
  static std::string Address(const Setting<std::string>& site, const char* path);
  bool accepted_ = false;
};

}  // namespace gh
