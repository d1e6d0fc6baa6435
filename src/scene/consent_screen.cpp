/*
 * Builds the consent window, hidden, and connects its terms, privacy and accept buttons to a
 * GDPRAccept component, which is returned. The component sits on the root node, outside the panel
 * that is hidden, so its own node stays shown.
 */
#include "scene/consent_screen.h"

#include "scene/build.h"
#include "services/gdpr_accept.h"

namespace gh {

GDPRAccept& BuildConsentScreen(Node& ui, Node* disclaimer) {
  Node& root = ui.AddChild("Consent");
  GDPRAccept& gate = root.Add<GDPRAccept>();
  Node& card = AddWindow(root, "ConsentPanel", {.size = {480, 560}, .depth = 900});
  // AddWindow returns the card; its parent is the modal panel that also holds the dimmed backdrop,
  // so this is the node to show or hide.
  Node& panel = *card.parent();
  panel.SetShown(false);
  gate.panel = &panel;
  gate.termsWindow = &card;
  // Stored as given, without a check, so a null disclaimer reaches the component as null.
  gate.bitcoinDisclaimer = disclaimer;

  AddRibbon(card, "Ribbon", {0, 236}, {360, 64});
  AddLabel(card, "Title",
           {.at = {0, 238}, .size = {320, 48}, .text = "Before we dig in", .style = theme::kTitle, .depth = 3});
  AddSprite(card, "Coin", {.at = {0, 150}, .sprite = "Coin", .size = {96, 96}, .depth = 2});
  AddLabel(card, "Body",
           {.at = {0, 10},
            .size = {420, 170},
            .text = "Glimmerhoard keeps your progress on this device and, if you switch them on, talks to online "
                    "services for leaderboards, cloud saves and the odd surprise.\n\nPlease accept our terms and "
                    "privacy policy to start mining.",
            .style = theme::kBody,
            .overflow = TextOverflow::ShrinkToFit,
            .depth = 3});
  // The component keeps handles to the terms and privacy buttons; the accept button is only bound
  // to its click.
  gate.termsButton =
      &AddButton(card, "ConsentTerms",
                 {.at = {-108, -118}, .size = {200, 48}, .caption = "Terms", .colours = theme::kVioletButton});
  gate.termsButton->OnClick(gate, &GDPRAccept::Click_TermsofService);
  gate.privacyButton =
      &AddButton(card, "ConsentPrivacy",
                 {.at = {108, -118}, .size = {200, 48}, .caption = "Privacy", .colours = theme::kVioletButton});
  gate.privacyButton->OnClick(gate, &GDPRAccept::Click_PrivacyPolicy);
  AddButton(card, "ConsentAccept", {.at = {0, -210}, .size = {300, 72}, .caption = "ACCEPT & PLAY"})
      .OnClick(gate, &GDPRAccept::Click_Accept);
  return gate;
}

}  // namespace gh
