/*
 * Builds the sponsor break's card, which starts hidden, and hands its changing parts to a
 * SponsorBreak component. The component sits on the root node above the window and keeps pointers
 * to the panel, the title and the countdown, while the cancel button calls back into it.
 */
#include "scene/sponsor_break_screen.h"

#include "goals/video_mediation.h"
#include "scene/build.h"

namespace gh {

namespace {
constexpr int kDepth = 1100;  // over the popups: nothing else is used while it plays
}  // namespace

SponsorBreak& BuildSponsorBreakScreen(Node& ui) {
  Node& root = ui.AddChild("SponsorBreak");
  SponsorBreak& sponsor = root.Add<SponsorBreak>();
  Node& card = AddWindow(root, "SponsorBreakPanel", {.size = {488, 540}, .colour = theme::kPlum, .depth = kDepth});
  // The component's panel is the card's parent, not the card, and it is that parent which starts
  // hidden. The component itself is on the root, so hiding the panel doesn't hide the node it
  // lives on.
  sponsor.panel = card.parent();
  card.parent()->SetShown(false);

  AddBox(card, "Ribbon",
         {.at = {0, 210},
          .size = {380, 64},
          .colour = theme::kOrange,
          .radius = 20,
          .outline = theme::kOutline,
          .lip = theme::kOrangeLip,
          .lip_height = 5,
          .highlight = 0.2f,
          .depth = 2});
  sponsor.lblTitle = &AddLabel(
      card, "SponsorTitle",
      {.at = {0, 212}, .size = {340, 48}, .text = "A word from our sponsor", .style = theme::kTitle, .depth = 3});
  AddSprite(card, "SponsorGlow", {.at = {0, 70}, .sprite = "Glow", .size = {200, 200}, .colour = theme::kGold});
  AddSprite(card, "SponsorCoin", {.at = {0, 70}, .sprite = "Coin", .size = {120, 120}, .depth = 6});
  TextStyle big = theme::kTitle;
  big.size = 64;
  big.color = theme::kButter;
  // The "5" is just the text the label is born with; the pointer is kept so that the component can
  // rewrite it.
  sponsor.lblCountdown =
      &AddLabel(card, "VideoCountdown", {.at = {0, -70}, .size = {200, 90}, .text = "5", .style = big, .depth = 3});
  TextStyle note = theme::kBody;
  note.color = theme::kLilac;
  AddLabel(card, "SponsorNote",
           {.at = {0, -140},
            .size = {400, 40},
            .text = "Glimmerhoard, brought to you by Glimmerhoard",
            .style = note,
            .depth = 3});
  AddButton(card, "VideoCancel",
            {.at = {0, -210}, .size = {220, 60}, .caption = "Cancel", .colours = theme::kRedButton})
      .OnClick(sponsor, &SponsorBreak::Click_Cancel);
  return sponsor;
}

}  // namespace gh
