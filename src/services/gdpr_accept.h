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
  static constexpr Setting<std::string> kTermsOfServiceUrl{
      "links.termsOfService", "", "Address of the terms of service; with none the consent panel shows no link"};
  static constexpr Setting<std::string> kPrivacyPolicyUrl{
      "links.privacyPolicy", "", "Address of the privacy policy; with none the consent panel shows no link"};
  static constexpr SettingInfo kSettings[] = {kTermsOfServiceUrl, kPrivacyPolicyUrl};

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
  static std::string Address(const Setting<std::string>& address);
  void OpenLink(const Setting<std::string>& address);
  bool accepted_ = false;
};

}  // namespace gh
