/*
 * Builds the two visible halves of the reward e-mails around one EmailRewards component: the
 * envelope in the HUD's icon column and the letter inside the popup window's e-mail panel.
 * Pressing the envelope calls back into the component, which holds pointers to the labels and
 * sprites of both halves. Each half is left out if its host isn't there, so the component must
 * cope with unset pointers. For the letter to appear, the popup window has to be built first.
 */
#include "scene/email_screen.h"

#include "events/email_rewards.h"
#include "presentation/popup_window.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

constexpr TextStyle kAction{.weight = FontWeight::Bold,
                            .size = 30,
                            .color = theme::kCream,
                            .outlineColor = theme::kInk,
                            .outlineWidth = 3,
                            .maxLines = 1};
constexpr TextStyle kFrom{.weight = FontWeight::Bold, .size = 21, .color = theme::kSlate, .align = TextAlign::Left};
constexpr TextStyle kMessage{.weight = FontWeight::Bold, .size = 23, .color = theme::kInk, .align = TextAlign::Left};
constexpr TextStyle kTask{.weight = FontWeight::Bold, .size = 24, .color = theme::kBlueLip, .maxLines = 2};
constexpr TextStyle kPrize{.weight = FontWeight::Bold, .size = 24, .color = theme::kGreenText, .maxLines = 1};

// The envelope: in the column's units, which the HUD draws at half size.
void BuildIcon(Node& column, EmailRewards& email) {
  // The outer node is the one hidden and shown, while the inner one carries the button and the
  // art. The component holds both, so the icon can be changed without touching its place in the
  // column.
  Node& parent = column.AddChild("EmailParent");
  Node& icon = parent.AddChild("EmailIcon");
  Button& press = icon.Add<Button>();
  // At the HUD's half size these 150 by 130 units become 75 by 65.
  press.SetSize({150, 130});
  press.SetDepth(30);
  // Subscribes to Pressed and passes true to OnPress. The handle is tested first, so a press after
  // the component is gone does nothing.
  press.Pressed.Subscribe(email, [h = Handle<EmailRewards>(email)](Button&) {
    if (h) h->OnPress(true);
  });
  AddSprite(icon, "EmailSeat", {.sprite = "IconSlot", .size = {150, 150}, .depth = 30});
  AddSprite(icon, "EmailEnvelope", {.sprite = "Email-Notification", .size = {128, 104}, .depth = 31});
  // Starts without text; the component writes it through this pointer.
  email._LabelAction =
      &AddLabel(icon, "EmailAction", {.at = {0, -76}, .size = {200, 40}, .style = kAction, .depth = 33});
  Node& badge = AddSliced(icon, "EmailBadge", "PhoneBadgeAlert", {54, 44}, {44, 44}, 34).node();
  email._goBadge = &badge;
  email._goIcon = &icon;
  email._goParent = &parent;
  // No envelope shows at the start; the component reveals it through the parent it was just given.
  parent.SetShown(false);
}

// The letter in the popup's e-mail style: sender and message above, the task and the prize below.
void BuildLetter(EmailRewards& email) {
  // The panel belongs to the popup window, so the letter can only be built once that window
  // exists. If it or its e-mail panel is missing, the letter's pointers stay unset and the
  // envelope works on its own.
  PopupWindow* popup = PopupWindow::InstanceIfAny();
  Node* panel = popup ? popup->_EmailRewards.get() : nullptr;
  if (!panel) return;
  AddSliced(*panel, "EmailLetter", "EmailPaper", {0, 20}, {448, 330}, 4);
  email._LabelFrom = &AddLabel(
      *panel, "EmailFrom", {.at = {-12, 122}, .size = {360, 52}, .style = kFrom, .pivot = {0.5f, 0.5f}, .depth = 6});
  email._LabelBody = &AddLabel(*panel, "EmailBody", {.at = {0, 58}, .size = {392, 100}, .style = kMessage, .depth = 6});
  AddBox(*panel, "EmailRule", {.at = {0, 2}, .size = {380, 3}, .colour = theme::kCardShadow, .radius = 1, .depth = 6});
  email._LabelTask = &AddLabel(*panel, "EmailTask", {.at = {0, -32}, .size = {392, 56}, .style = kTask, .depth = 6});
  // The label is 340 wide around -20 and so ends at 150, exactly where the 44-wide prize icon
  // around 172 begins.
  email._LabelReward =
      &AddLabel(*panel, "EmailReward", {.at = {-20, -92}, .size = {340, 40}, .style = kPrize, .depth = 6});
  // Coin and gem are drawn on the same spot at the same depth, and both are built shown. The
  // component holds each, so that it can leave visible the one that matches the prize.
  email._sprCoin =
      &AddSprite(*panel, "EmailPrizeCoin", {.at = {172, -92}, .sprite = "Coin", .size = {44, 44}, .depth = 7});
  email._sprHb =
      &AddSprite(*panel, "EmailPrizeGem", {.at = {172, -92}, .sprite = "Veriduvi0000", .size = {44, 40}, .depth = 7});
}

}  // namespace

EmailRewards& BuildEmailScreen(Node& ui, const HudScreen& hud) {
  Node& root = ui.AddChild("Email");
  EmailRewards& email = root.Add<EmailRewards>();
  // Without an icon column no envelope is made, but the component is still created and returned to
  // the caller.
  if (hud.iconColumn) BuildIcon(*hud.iconColumn, email);
  BuildLetter(email);
  return email;
}

}  // namespace gh
