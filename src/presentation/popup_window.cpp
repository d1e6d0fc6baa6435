/*
 * Queues popup requests and presents them one at a time on a single shared set of widgets. A
 * request enters the queue, a sequence waits a few frames, then LayOut moves the head entry into
 * _currentEntry, dresses and sizes the window for its style, and starts the opening animation. A
 * press goes through Answer to the entry's callback and then usually to Close, which hides the
 * window and starts the sequence for the next entry. _isVisible gates both presses and the next
 * layout, while _isQueueing marks a show that is still pending. The widgets are reused, so what
 * one style shows or moves has to be put back before the next layout.
 */
#include "presentation/popup_window.h"

#include <algorithm>

#include <cmath>

#include "core/game_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "presentation/popup/popup_input_field.h"

namespace gh {

namespace {

using Style = PopupWindowStyle;

// These names serve twice: paintButton receives them as the sprite to draw, and SetLabelColors
// compares against them to choose a readable caption colour.
constexpr const char* kRed = "Button-Red";
constexpr const char* kGreen = "Button-Green";
constexpr const char* kBlue = "Button-Blue";
constexpr const char* kPink = "Button-Pink";

// The helpers here skip an empty handle, so layout code can address a part without checking that
// the screen has set it.
void SetShown(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}
template <class W>
void SetShown(const Handle<W>& widget, bool shown) {
  if (W* w = widget.get()) w->node().SetShown(shown);
}
// Reads the node's own flag, because layout asks about buttons and icons while Panel is still
// hidden.
bool Shown(const Handle<Node>& node) { return node && node->shown_self(); }
template <class W>
bool Shown(const Handle<W>& widget) {
  W* w = widget.get();
  return w && w->node().shown_self();
}

void SetText(const Handle<Label>& label, std::string text) {
  if (Label* l = label.get()) l->SetText(std::move(text));
}

std::string TextOf(const Handle<Label>& label) { return label ? label->text() : std::string(); }

// The height of the text as it currently prints, so text, font size and box must be set before
// asking. A missing label counts as 0.
float PrintedHeight(const Handle<Label>& label) { return label ? label->TextSize().y : 0; }

// A label's style is replaced as a whole, so it is copied, changed in one member and set back to
// keep the rest.
void SetFontSize(const Handle<Label>& label, float size) {
  if (Label* l = label.get()) {
    TextStyle style = l->style();
    style.size = size;
    l->SetStyle(style);
  }
}

void SetAlign(const Handle<Label>& label, TextAlign align) {
  if (Label* l = label.get()) {
    TextStyle style = l->style();
    style.align = align;
    l->SetStyle(style);
  }
}

void Place(const Handle<Label>& label, Vec2 at) {
  if (Label* l = label.get()) l->node().SetPosition(at);
}

// Removes every occurrence of a marker.
std::string Without(std::string text, std::string_view marker) {
  // Each search starts from the front again, so a marker formed by joining the text around a
  // removed one goes too. The marker must not be empty: that would match at 0 forever.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker)) text.erase(at, marker.size());
  return text;
}

// rfind limited to position 0 tests the start alone and does not scan the rest of the text.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// ---- Queueing ----

void PopupWindow::Show(PopupWindowStyle style, std::string title, std::string content, std::string icon,
                       std::string btn1, std::string btn2, std::string btn3, PopupAction action, std::string param1,
                       std::string param2, std::string param3, SpriteAtlasID atlasID, int settleId) {
  PopupWindow* self = Instance();
  // Without an instance the request is dropped and its callback is never called.
  if (!self) return;
  self->Queue({.style = style,
               .title = std::move(title),
               .content = std::move(content),
               .icon = std::move(icon),
               .atlasID = atlasID,
               .btn1 = std::move(btn1),
               .btn2 = std::move(btn2),
               .btn3 = std::move(btn3),
               .action = std::move(action),
               .param1 = std::move(param1),
               .param2 = std::move(param2),
               .param3 = std::move(param3),
               .settleId = settleId});
}

void PopupWindow::ShowMsg(PopupWindowStyle style, std::string title, std::string content, PopupAction action) {
  Show(style, std::move(title), std::move(content), "", "", "OK!", "", std::move(action));
}

void PopupWindow::ShowDebugNotImplemented() { ShowMsg(Style::Phone, "DEBUG", "Sorry, this is not yet implemented."); }

// Puts the entry in its place in the queue and, unless it has to be held back, starts the sequence
// that will show it.
void PopupWindow::Queue(WindowEntry entry) {
  bool eventUp = neighbours().RandomEventVisible();
  bool reward = entry.style == Style::Reward;
  // A card event on screen lets ordinary popups in front of it; rewards wait for it to close.
  if (eventUp && !reward)
    _lEntries.insert(_lEntries.begin(), std::move(entry));
  else
    _lEntries.push_back(std::move(entry));
  // A held entry just stays in the queue: a reward during a card event, or anything during a tap
  // buff. It shows after a later StartShowSequence, from ShowNext, another Queue call or a popup
  // that closes.
  if ((reward && eventUp) || neighbours().TapBuffRunning()) return;
  StartShowSequence();
}

void PopupWindow::ShowNext() {
  if (PopupWindow* self = Instance()) self->StartShowSequence();
}

// Can be called while an earlier sequence is still waiting; ShowNextCR sorts out which of them
// gets to show something.
void PopupWindow::StartShowSequence() {
  _isQueueing = true;
  StartSequence(ShowNextCR());
}

bool PopupWindow::isVisible() {
  const PopupWindow* self = InstanceIfAny();
  return self && self->_isVisible;
}

bool PopupWindow::isBusy() {
  const PopupWindow* self = InstanceIfAny();
  if (!self) return false;
  // Close clears _isVisible at once, but Panel stays shown until the closing animation ends, so
  // the third test covers that stretch.
  return self->_isVisible || !self->_lEntries.empty() || Shown(self->Panel);
}

// Waits five frames, then shows the head of the queue if nothing else is up. The test comes after
// the wait because several of these sequences may overlap: the first to pass sets _isVisible, and
// the others find it set and give up.
Sequence PopupWindow::ShowNextCR() {
  for (int i = 0; i < 5; ++i) co_await EndOfFrame();
  if (_isVisible || _lEntries.empty()) {
    _isQueueing = false;
    co_return;
  }
  // Set before LayOut, which can run a caller's callback for a news page; anything that callback
  // asks must already see a popup up.
  _isVisible = true;
  LayOut();
}

// ---- Layout ----

void PopupWindow::LayOut() {
  // The entry leaves the queue here, so from now on only _currentEntry holds it. Close with bSave
  // is what can put it back.
  _currentEntry = std::move(_lEntries.front());
  _lEntries.erase(_lEntries.begin());
  _hasCurrent = true;
  // Doubles as this popup's identity for the back key: OnBackKey stores it and Step compares it.
  _visibleSinceFrame = scene().frame_count();
  const WindowEntry& e = _currentEntry;
  bool input = e.style == Style::Input;

  // Defaults that every style starts from.
  ReturnStyleParts();
  // Runs before ApplyStyle, which only switches on or off what its own style needs and relies on
  // these defaults for the rest.
  ResetPanelParts();
  SetShown(MainButtonsParent, true);
  std::string title = e.title;
  bool closeButton = StartsWith(title, "[X]");
  if (closeButton) title = Without(title, "[X]");
  SetShown(ButtonX, closeButton);
  SetShown(WindowFG, !input);
  SetShown(WindowInput, input);
  SetText(input ? LabelInputTitle : LabelTitle, title);
  SetShown(TitleRibbon, !title.empty());
  Place(LabelContent, {0, -50});
  SetAlign(LabelContent, TextAlign::Center);
  SetFontSize(LabelContent, 28);
  SetFontSize(LabelStats, 28);
  // Texts written to sit under an icon open with blank lines; the icon has a place of its own above the text.
  SetText(LabelContent,
          e.icon.empty() ? e.content : e.content.substr(std::min(e.content.find_first_not_of('\n'), e.content.size())));
  SetShown(SprCoin, false);
  SetShown(ButtonPrev, false);
  SetShown(ButtonNext, false);
  SetShown(ButtonWide, false);
  if (Button* wide = ButtonWide.get()) wide->SetEnabled(true);
  // Colours are only collected here and painted at the end, so the last assignment wins. For
  // button 1 the order is style, then a "[blue]" prefix, then a SHARE caption, then the Rating and
  // RoomUpgrade styles; "[blue]SHARE" therefore comes out pink.
  std::string colour1 = kRed, colour2 = kGreen, colour3 = kGreen;

  neighbours().EventEnsureTime(5);

  float width = 118, height = 134;
  _extraHeight = 0;
  Vec2 contentAt{0, -50};
  // Must come before the text is measured and before button 2 is decided: it sets the content box
  // and font size, and may show the wide button.
  ApplyStyle(e, width, height, contentAt);
  if (e.style == Style::Stats) colour1 = kPink;
  if (e.style == Style::MoneyLegend) colour1 = kBlue;
  if (e.style == Style::News) colour2 = kPink;

  if (e.param1 == "ShowWideButton") SetShown(ButtonWide, true);
  std::string btn1 = e.btn1;
  if (StartsWith(btn1, "[blue]")) {
    btn1 = Without(btn1, "[blue]");
    colour1 = kBlue;
  }

  for (const Handle<Button>& b : {Button1, Button2, Button3})
    if (Button* button = b.get()) button->SetEnabled(true);
  // The caption is tested after its prefix is removed, so a label of just "[blue]" hides the
  // button.
  SetShown(Button1, !btn1.empty());
  if (!btn1.empty()) {
    SetText(LabelButton1, btn1);
    if (StartsWith(btn1, "SHARE")) colour1 = kPink;
  }
  if (e.btn2.empty()) {
    SetShown(Button2, false);
  } else {
    SetText(LabelButton2, e.btn2);
    SetText(LabelButtonWide, e.btn2);
    SetShown(Button2, !Shown(ButtonWide));  // the wide button takes its place
  }
  SetShown(Button3, !e.btn3.empty());
  if (!e.btn3.empty()) {
    SetText(LabelButton3, e.btn3);
    if (StartsWith(e.btn3, "SHARE")) colour3 = kPink;
  }

  if (!input) {
    ApplyIcon(e, height, contentAt, PrintedHeight(LabelContent));
    // Without a title the text rises into its place, unless the close button stands there.
    if (e.title.empty() && e.style != Style::IAPWaiting && !closeButton) {
      contentAt.y += 24;
      // For example, a plain text printing 100 high gets 55 + 100 / 4 = 80 from ApplyIcon; without
      // a title that becomes 68, and the text centre goes from 16 up to 40.
      height = std::trunc(height) - 12;
    }
  }

  // Set before the switch below, since the News case already calls it.
  aDone = e.action;
  _WindowPosition = {0, 0};
  switch (e.style) {
    case Style::Stats:
    case Style::Debug:
      if (Sprite* icon = Icon.get()) icon->node().SetScale(2.f / 3);
      // These styles print in LabelStats, so the height ApplyIcon derived from the hidden content
      // label is replaced. A text printing 200 high gives 77 + 50 = 127.
      height = 77 + PrintedHeight(LabelStats) / kWindowUnit;
      break;
    case Style::News:
      aDone(-1, "init");
      break;
    case Style::Offline:
      if (Sprite* coin = SprCoin.get()) {
        coin->node().SetShown(true);
        // Remembered before the coin is moved, so that ReturnStyleParts can put it back and the
        // shifts of successive offline popups do not add up.
        offlineCoinInitialPosition = coin->node().position();
        _offlineCoinMoved = true;
        float w1 = 0, w3 = 0;
        if (Label* content = LabelContent.get()) {
          // Measured in the content label's type, as the amounts print beside the coins.
          std::string saved = content->text();
          content->SetText(e.param1);
          w1 = content->TextSize().x;
          content->SetText(e.param3);
          w3 = content->TextSize().x;
          content->SetText(saved);
        }
        // The row sits just above the buttons; its height follows the window's bottom edge.
        coin->node().SetPosition({offlineCoinInitialPosition.x - w1 / 2, coin->node().position().y});
        // The coin above moves left by half the width of its amount, 40 for a text 80 wide. Here
        // the doubled amount moves instead, its centre half its own width to the right of the
        // second coin.
        if (Label* twice = LabelOfflineDouble.get(); twice && SprCoinDouble)
          twice->node().SetPosition({SprCoinDouble->node().position().x + w3 / 2, twice->node().position().y});
      }
      break;
    case Style::Reward:
      _WindowPosition = {0, 150};
      break;
    case Style::Share:
      _WindowPosition = {0, 250};
      break;
    case Style::PushMsg:
      // Rounds to a whole scale. ApplyIcon usually makes the longer side 96, so a square icon gets
      // round(1.04) = 1, while one of 96 by 32 gets round(3.125) = 3. The height test avoids a
      // division by zero.
      if (Sprite* icon = Icon.get(); icon && icon->size().y > 0)
        icon->node().SetScale(std::round(100 / icon->size().y));
      break;
    case Style::Rating:
      SetShown(ButtonX, true);
      colour1 = kBlue;
      break;
    case Style::RoomUpgrade:
      if (Sprite* icon = Icon.get(); icon && e.atlasID != SpriteAtlasID::backdrop) icon->node().SetScale(4.f / 3);
      colour1 = kBlue;
      break;
    default:
      break;
  }
  // Room for the amount row of the offline earnings, above the buttons.
  contentAt.y += _extraHeight * kWindowUnit / 2;
  // Added only now because ApplyIcon overwrites height. An extra 16 makes the window 64 interface
  // units taller, so its top edge rises by 32, the same amount the text was just raised.
  height += _extraHeight;
  // Needs the final visibility of the buttons, since it also spaces out those that are shown.
  SetWindowSize(width, height);
  // The text never runs under the buttons or off the window: its box is cut to what the window leaves between the
  // title and the button row, and it shrinks to fit there.
  if (Label* l = LabelContent.get()) {
    // Positions count upwards from the window's centre. With height 80, half is 160: a box 400
    // high centred at 16 is cut at the top to 124 and at the bottom to -160 + 30 + 64 + 10 = -56,
    // which leaves a box 180 high centred at 34.
    float half = height * kWindowUnit / 2;
    float top = std::min(contentAt.y + l->size().y / 2, half - 36);
    // Nor under the close button in the top right corner.
    if (Shown(ButtonX)) top = std::min(top, half - kCloseBelowTop);
    float bottom = std::max(contentAt.y - l->size().y / 2, -half + kButtonBottom + 64 + 10);
    // Nor under the icon, which grows about its centre when a style enlarges it.
    if (Sprite* icon = Icon.get(); icon && icon->node().shown_self()) {
      // size() is the height before scaling, while the anchor fixes the centre. An icon 96 high at
      // scale 2 has its centre 92 + 48 = 140 below the window's top and its lower edge 96 further
      // down; the text starts 6 below that.
      const float iconHeight = icon->size().y;
      top = std::min(top, half - kIconTop - iconHeight / 2 - iconHeight * icon->node().scale().y / 2 - 6);
    }
    // If nothing is left between the limits, the label keeps the size and place its style gave it.
    if (top > bottom) {
      l->SetSize({l->size().x, top - bottom});
      contentAt.y = (top + bottom) / 2;
    }
  }
  Place(LabelContent, contentAt);

  SetButtonSprite(1, colour1);
  SetButtonSprite(2, colour2);
  // Index 0 is the wide button, which stands in for button 2 and so shares its colour.
  SetButtonSprite(0, colour2);
  SetButtonSprite(3, colour3);

  neighbours().StopAutoTap();
  StartSequence(WindowAnimateOnCR());
}

// Chooses the window sprite, the starting size and the content box, and shows the parts a style
// owns. The height is often provisional: ApplyIcon recomputes it from the text, except for Input,
// which skips that step, and for MoneyLegend and Email without an icon. contentAt likewise
// survives only where ApplyIcon leaves the text in place.
void PopupWindow::ApplyStyle(const WindowEntry& e, float& width, float& height, Vec2& contentAt) {
  auto window = [&](const char* sprite, float w, float h) {
    _windowSprite = std::string(sprite) + neighbours().EraSpriteSuffix();
    if (paintWindow) paintWindow(_windowSprite);
    width = w;
    height = h;
  };
  auto content = [&](Vec2 size) {
    if (Label* l = LabelContent.get()) l->SetSize(size);
  };
  switch (e.style) {
    case Style::Phone:
    case Style::Reward:
    case Style::Share:
    case Style::RoomUpgrade:
    case Style::NoSkip:
      window("Container-PopupLt", 118, 134);
      // The window is 118 * 4 = 472 interface units wide, so a centred box of 412 leaves 30 on
      // either side.
      content({412, 400});
      if (e.param1 == "VeriduviGift50") {
        SetFontSize(LabelContent, 34);
        SetShown(ButtonWide, true);
        // The effect sequence may be empty, so it is started only when valid.
        if (Sequence effect = neighbours().VeriduviGiftEffectCR(); effect.valid()) StartSequence(std::move(effect));
      }
      break;
    case Style::Main:
    case Style::IAPWaiting:
    case Style::PushMsg:
    case Style::Rating:
      window("Container-PopupDk", 120, 134);
      content({412, 245});
      break;
    case Style::Stats:
      window("Container-PopupDk", 130, 150);
      SetShown(LabelContent, false);
      SetShown(LabelStats, true);
      SetText(LabelStats, e.content);
      break;
    case Style::TallPhone:
      window("Container-PopupLt", 120, 180);
      content({412, 430});
      SetAlign(LabelContent, TextAlign::Left);
      contentAt = {0, -52};
      break;
    case Style::MoneyLegend:
      window("Container-PopupLt", 112, 120);
      SetShown(LabelContent, false);
      SetShown(Legend, true);
      SetShown(LegendMetric, true);
      // The metric table comes first; Click_Button1 swaps the two.
      SetShown(LegendStandard, false);
      break;
    case Style::News:
      window("Container-PopupLt", 120, 134);
      content({340, 400});  // clear of the page buttons on both edges
      contentAt = {0, -15};
      SetShown(ButtonPrev, true);
      SetShown(ButtonNext, true);
      SetShown(ButtonX, true);
      break;
    case Style::Offline:
      window("Container-PopupDk", 120, 134);
      // Kept apart from height, which ApplyIcon is about to overwrite; LayOut adds it afterwards.
      _extraHeight = kOfflineRowHeight;
      content({412, 245});
      SetText(LabelOffline, e.param1);
      SetText(LabelOfflineDouble, e.param3);
      if (e.param2 == "DailyDouble") {
        SetShown(OfflineDailyDoubleParent, true);
        // The normal button row gives way to the daily-double parts. ReturnStyleParts hides those
        // again and ResetPanelParts brings the row back.
        SetShown(MainButtonsParent, false);
      }
      break;
    case Style::Email:
      window("Container-PopupLt", 130, 140);
      SetShown(LabelContent, false);
      SetShown(_EmailRewards, true);
      break;
    case Style::Debug:
      window("Container-PopupDk", 130, 134);
      SetShown(LabelContent, false);
      SetShown(LabelStats, true);
      SetText(LabelStats, e.content);
      SetFontSize(LabelStats, 22);
      break;
    case Style::BundleOffer:
      window("Container-PopupDk", 120, 134);
      content({412, 245});
      SetText(LabelContent, "\n\n\n\n\n\n\n\nBundle message not yet defined");
      SetShown(BundleParent, true);
      break;
    case Style::Input:
      window("Container-PopupLt", 118, 100);
      SetText(LabelInput, e.content);
      // The field is shared by all input popups, so the previous answer is cleared.
      if (PopupInputField* field = InputField.get()) field->SetValue("");
      break;
  }
}

// Sets up the icon and derives the window height from the printed text: a base for the space
// around it plus contentHeight converted to window units. With base 85 and a text 100 high the
// height is 85 + 25 = 110. Without an icon the base is 55 and the text is centred at 16.
void PopupWindow::ApplyIcon(const WindowEntry& e, float& height, Vec2& contentAt, float contentHeight) {
  Sprite* icon = Icon.get();
  if (e.icon.empty()) {
    if (icon) icon->node().SetShown(false);
    // These two styles show their own parts instead of the content label, so its height says
    // nothing and the style's size stands.
    if (e.style != Style::MoneyLegend && e.style != Style::Email) {
      height = 55 + contentHeight / kWindowUnit;
      contentAt = {0, 16};
    }
    return;
  }
  float scale = 3, base = 95;
  bool moves = true;
  Vec2 moveTo{0, -68};
  bool pixelSize = false;
  // The first match wins, and icon names come before styles: a "CardsIcon" on a news page still
  // gets scale 4. Where moves is false the text stays where ApplyStyle put it.
  if (StartsWith(e.icon, "GetDeraravuv")) {
    scale = 3, base = 85, moves = false;
  } else if (e.icon == "App-Icon-Help") {
    scale = 6, base = 85, moves = false;
  } else if (e.icon == "App-Icon-Store") {
    scale = 4, base = 85, moves = false;
  } else if (e.icon == "ExchangeCoin4") {
    pixelSize = true, base = 72.5f, moveTo = {0, -30};  // a small picture: the text comes up close under it
  } else if (e.icon == "HelpProgressBar") {
    scale = 3, base = 75, moveTo = {0, -28};
  } else if (e.icon == "CardsIcon") {
    scale = 4, base = 85, moves = false;
  } else if (e.style == Style::TallPhone || e.style == Style::News || e.style == Style::PushMsg) {
    base = 85, moves = false;
  }
  if (icon) {
    icon->node().SetShown(true);
    icon->SetSprite(GameText::GetUIAtlas(e.atlasID), e.icon);
    icon->MakeNativeSize();
    // At scale 3 an icon is kIconSize across; the node's scale carries the rest.
    Vec2 native = icon->size();
    // The longer side is brought to 96 with the proportions kept: 48 by 24 becomes 96 by 48. A
    // scale of 4 then gives the node 4/3, drawing it 128 wide. A pixelSize icon keeps its native
    // size, and an empty sprite is not divided by.
    float longest = std::max(native.x, native.y);
    if (!pixelSize && longest > 0) icon->SetSize(native * (kIconSize / longest));
    icon->node().SetScale(pixelSize ? 1.f : scale / 3);
  }
  if (moves) contentAt = moveTo;
  height = base + contentHeight / kWindowUnit;
}

// Takes window units, four interface units each: 118 by 80 becomes 472 by 320. The anchors follow
// at once, because they are measured from the edges that just moved.
void PopupWindow::SetWindowSize(float width, float height) {
  if (Box* bg = WindowBG.get()) bg->SetSize({width * kWindowUnit, height * kWindowUnit});
  ResetButtonAnchors();
}

void PopupWindow::SetNewsContent(std::string text) {
  PopupWindow* self = Instance();
  if (!self) return;
  SetText(self->LabelContent, std::move(text));
  if (Box* bg = self->WindowBG.get()) {
    float width = bg->size().x / kWindowUnit;
    // The width is read back from the background, so turning pages changes only the height: a text
    // printing 200 high gives 75 + 50 = 125.
    self->SetWindowSize(width, 75 + PrintedHeight(self->LabelContent) / kWindowUnit);
  }
}

void PopupWindow::ResetButtonAnchors() {
  Box* bg = WindowBG.get();
  Node* window = _WindowRoot.get();
  if (!bg || !window) return;
  // The shown buttons share the window's width evenly.
  std::vector<Button*> row;
  // The order of this list is the order from left to right; hidden buttons take no room.
  for (const Handle<Button>& b : {Button1, Button2, Button3, ButtonWide})
    if (Button* button = b.get(); button && button->node().shown_self()) row.push_back(button);
  // Three buttons in a window 472 wide get a step of about 157 and stand at -157, 0 and 157. Two
  // would have 236 each, but the step is capped at 160, so they stand at -80 and 80.
  float step = row.empty() ? 0 : std::min(kButtonStep, bg->size().x / row.size());
  for (size_t i = 0; i < row.size(); ++i)
    row[i]->AnchorTo(Edge::Centre, (i - (row.size() - 1) / 2.f) * step, Edge::Bottom, kButtonBottom);
  // Buttons, their captions, the title and the icon keep to the window's edges, whatever its size.
  Rect rect = bg->LocalRect();
  // The background is left out because the rectangle is its own; widgets without an anchor keep
  // their place.
  std::vector<Widget*> widgets;
  window->GetInChildren(widgets);
  for (Widget* widget : widgets)
    if (widget != bg && widget->anchored()) widget->ApplyAnchor(rect);
}

void PopupWindow::SetButtonSprite(int button, const std::string& sprName) {
  // Stored even when there is no widget or painter yet, so the screen can read the colour later
  // through buttonSprite.
  _buttonSprites[button] = sprName;
  const Handle<Button>* buttons[] = {&ButtonWide, &Button1, &Button2, &Button3};
  const Handle<Label>* labels[] = {&LabelButtonWide, &LabelButton1, &LabelButton2, &LabelButton3};
  if (Button* b = buttons[button]->get(); b && paintButton) paintButton(*b, sprName);
  if (Label* l = labels[button]->get()) SetLabelColors(*l, sprName);
}

// Red, blue and pink take white text with a dark outline, green takes black text with a light one.
// With any other sprite the label keeps its colours.
void PopupWindow::SetLabelColors(Label& lbl, const std::string& sprName) {
  TextStyle style = lbl.style();
  if (sprName == kRed || sprName == kBlue || sprName == kPink) {
    style.color = Color::Rgb(0xffffff);
    style.outlineColor = Color{0, 0, 0, 150.f / 255};
  } else if (sprName == kGreen) {
    style.color = Color::Rgb(0x000000);
    style.outlineColor = Color{1, 1, 1, 150.f / 255};
  } else {
    return;
  }
  lbl.SetStyle(style);
}

// ---- Opening ----

Sequence PopupWindow::WindowAnimateOnCR() {
  // The popup may have been closed between its layout and this step.
  if (!_isVisible) co_return;
  Node* window = _WindowRoot.get();
  // The previous popup's closing tweens may still be running, as _isVisible goes false before they
  // end; left alone they would carry this popup away too.
  if (window) scene().tweens().KillTarget(*window);
  SetShown(Panel, true);
  if (_currentEntry.style == Style::Input) {
    if (window) {
      // The last closing animation may have left the window shrunk to nothing, turned and moved
      // aside, so all three are reset. Input popups appear at once and take the keyboard focus.
      window->SetScale(1);
      window->SetPosition({0, 0});
      window->SetRotation(0);
    }
    ResetButtonAnchors();
    SetShown(BGTint, true);
    if (Button* tint = BGTint.get()) tint->SetEnabled(true);
    if (PopupInputField* field = InputField.get())
      if (UiSystem* ui = scene().Find<UiSystem>()) ui->Focus(field);
    _isQueueing = false;
    co_return;
  }
  if (window) {
    window->SetScale(1);
    window->SetPosition(_WindowPosition);
    window->SetRotation(0);
  }
  ResetButtonAnchors();
  // Releases CloseWindowWaitQueueCR, which waits for this flag.
  _isQueueing = false;
  SetShown(BGTint, true);
  if (!window) co_return;
  window->SetScale(0);
  window->SetPosition(_WindowPosition);
  window->SetRotation(0);
  bool withIcon = Shown(Icon);
  // A popup with an icon bounces in over 0.75 s, one without eases in over 0.5 s.
  Tween(*window)
      .Scale(1, withIcon ? 0.75f : 0.5f)
      .Ease(withIcon ? Ease::OutBounce : Ease::OutQuint)
      .OnComplete(*this, &PopupWindow::OpenWindowDone);
}

void PopupWindow::OpenWindowDone() {
  // Close may have disabled the tint; it takes taps again once the window has fully opened.
  if (Button* tint = BGTint.get()) tint->SetEnabled(true);
}

// ---- Closing ----

void PopupWindow::CloseWindow(bool bSave) {
  if (PopupWindow* self = Instance()) self->Close(bSave);
}

// Ends the visible popup without calling its callback; whoever closes it has to answer first. When
// nothing is visible only the tint is hidden, so a second call does no harm, for instance when a
// callback has already closed the popup and its click handler then does the same.
void PopupWindow::Close(bool bSave) {
  if (!_isVisible) {
    SetShown(BGTint, false);
    return;
  }
  // Cleared before any animation, so PressLive refuses further presses from this moment.
  _isVisible = false;
  ReturnStyleParts();
  if (bSave) {
    HidePanel();
    if (_hasCurrent) {
      // The saved entry returns to the head and no new show is started here, as that would bring
      // it straight back. It waits until something else starts the sequence.
      _lEntries.insert(_lEntries.begin(), std::move(_currentEntry));
      _currentEntry = {};
      _hasCurrent = false;
      return;
    }
    AfterClose();
    return;
  }
  if (_lEntries.empty()) SetShown(BGTint, false);
  if (_currentEntry.style == Style::Share) {
    HidePanel();
    AfterClose();
    return;
  }
  SetShown(BGTint, false);
  if (Button* tint = BGTint.get()) tint->SetEnabled(false);
  Node* window = _WindowRoot.get();
  // Input popups vanish at once, just as they appeared; without a window node there is nothing to
  // animate.
  if (Shown(WindowInput) || !window) {
    HidePanel();
    AfterClose();
    return;
  }
  // Stops an opening animation still under way, which would otherwise work against the closing one
  // on the same node.
  scene().tweens().KillTarget(*window);
  Tween(*window).MoveBy({-800, 0}, 0.5f).Ease(Ease::Linear);
  Tween(*window).Rotate(window->rotation() - 360, 0.5f).Ease(Ease::Linear);
  // All three tweens last 0.5 s, so one completion callback is enough for the set.
  Tween(*window).Scale(0, 0.5f).Ease(Ease::Linear).OnComplete(*this, &PopupWindow::OnCloseTweenDone);
}

void PopupWindow::OnCloseTweenDone() {
  HidePanel();
  AfterClose();
}

void PopupWindow::AfterClose() {
  // While a card event is up the queue rests; ShowNext sets it going again.
  if (neighbours().RandomEventVisible()) return;
  StartShowSequence();
}

void PopupWindow::CloseWindowWaitQueue(bool bSave) {
  if (PopupWindow* self = Instance()) self->StartSequence(self->CloseWindowWaitQueueCR(bSave));
}

Sequence PopupWindow::CloseWindowWaitQueueCR(bool bSave) {
  bool waiting = true;
  while (waiting) {
    // The flag is read before the wait, so even with no show pending the close comes one frame end
    // later, not within the call.
    waiting = _isQueueing;
    co_await EndOfFrame();
  }
  Close(bSave);
}

void PopupWindow::CloseAll() {
  PopupWindow* self = Instance();
  if (!self) return;
  // Popups that pay what was already earned give their answer now, once; all others are dropped unheard.
  std::vector<WindowEntry> dropped = std::move(self->_lEntries);
  // Emptied before any callback runs, so popups those callbacks queue are kept and not discarded
  // with the old ones.
  self->_lEntries.clear();
  if (self->_isVisible && self->_hasCurrent && self->_currentEntry.settleId != 0) {
    PopupAction action = self->aDone;
    int id = self->_currentEntry.settleId;
    // Callback and settleId are cleared before the answer is given, so neither a press nor a
    // nested CloseAll can give it a second time.
    self->aDone = {};
    self->_currentEntry.settleId = 0;
    action(id, self->LabelOf(id));
  }
  for (WindowEntry& entry : dropped)
    if (entry.settleId != 0) entry.action(entry.settleId, self->QueuedLabelOf(entry, entry.settleId));
  self->Close(false);
}

// Reads the captions as they stand on screen, so it suits only the visible popup. An unknown id
// gives an empty text.
std::string PopupWindow::LabelOf(int id) const {
  switch (id) {
    case 1:
      return TextOf(LabelButton1);
    case 2:
      return TextOf(LabelButton2);
    case 3:
      return TextOf(LabelButton3);
    case 4:
      return TextOf(LabelButtonX);
    default:
      return {};
  }
}

// A waiting popup has not been laid out and the labels still show another one's texts, so captions
// come from the entry, with the markers stripped. The close button has no text in the entry and
// uses its label.
std::string PopupWindow::QueuedLabelOf(const WindowEntry& entry, int id) const {
  switch (id) {
    case 1:
      return Without(Without(entry.btn1, "[blue]"), "[X]");
    case 2:
      return entry.btn2;
    case 3:
      return entry.btn3;
    case 4:
      return TextOf(LabelButtonX);
    default:
      return {};
  }
}

// Whatever a style showed or moved goes back, so that the next popup never inherits it.
void PopupWindow::ReturnStyleParts() {
  // The flag makes repeated calls harmless: both Close and LayOut come through here, and the
  // stored position is valid only after an offline popup has moved the coin.
  if (_offlineCoinMoved) {
    if (Sprite* coin = SprCoin.get()) coin->node().SetPosition(offlineCoinInitialPosition);
    _offlineCoinMoved = false;
  }
  SetShown(BundleParent, false);
  SetShown(OfflineDailyDoubleParent, false);
}

// The parts that only some styles show, back to what a plain message shows; done once the window is out of sight.
void PopupWindow::ResetPanelParts() {
  SetShown(LabelContent, true);
  SetShown(LabelStats, false);
  SetShown(Legend, false);
  SetShown(_EmailRewards, false);
  SetShown(MainButtonsParent, true);
}

void PopupWindow::HidePanel() {
  // The panel goes first, so the reset of its parts is not seen.
  SetShown(Panel, false);
  ResetPanelParts();
}

// ---- Buttons ----

// Presses count only while the popup is up: during the closing animation a second press would pay twice.
bool PopupWindow::PressLive() const { return _isVisible && _hasCurrent; }

void PopupWindow::Answer(int id, const std::string& text) {
  // The callback may queue the next popup or close this one; it gets its own copy to run.
  PopupAction action = aDone;
  action(id, text);
}

void PopupWindow::Click_Button1() {
  if (!PressLive()) return;
  // Style and caption are read before the callback runs, because it may close the popup with
  // bSave, which moves _currentEntry out and resets it.
  Style style = _currentEntry.style;
  std::string text = TextOf(LabelButton1);
  Answer(1, text);
  if (style == Style::MoneyLegend) {
    // The popup stays open and the table is swapped. The caption names the table the next press
    // would bring: with the standard one now showing it reads "METRIC".
    bool metric = Shown(LegendMetric);
    SetShown(LegendMetric, !metric);
    SetShown(LegendStandard, metric);
    SetText(LabelButton1, metric ? "METRIC" : "STANDARD");
    return;
  }
  // These presses are answered but leave the popup up, so the same button can answer again.
  if (StartsWith(text, "SHARE") || style == Style::Stats || style == Style::News) return;
  Close(false);
}

void PopupWindow::Click_Button2() {
  if (!PressLive()) return;
  Style style = _currentEntry.style;
  // An input popup answers with what was typed, the others with the button's caption.
  std::string text = style == Style::Input && InputField ? InputField->value() : TextOf(LabelButton2);
  Answer(2, text);
  if (style == Style::News) return;
  Close(false);
}

void PopupWindow::Click_Button3() {
  if (!PressLive()) return;
  Style style = _currentEntry.style;
  std::string text = TextOf(LabelButton3);
  Answer(3, text);
  if (StartsWith(text, "SHARE") || style == Style::News) return;
  Close(false);
}

void PopupWindow::Click_ButtonX() {
  if (!PressLive()) return;
  // Answers 4 before closing, whatever the style; the back key and taps outside arrive here too.
  Answer(4, TextOf(LabelButtonX));
  Close(false);
}

void PopupWindow::Click_CloseOutsideWindow() {
  if (!PressLive()) return;
  Style style = _currentEntry.style;
  // These styles ignore a tap outside, with no answer and no close.
  if (style == Style::NoSkip || style == Style::Input) return;
  Node* window = _WindowRoot.get();
  if (window && (window->scale().x != 1 || window->scale().y != 1)) return;  // still opening
  Click_ButtonX();
}

// Only notes the press, by storing which popup it was meant for; Step carries it out.
void PopupWindow::OnBackKey() {
  // The key must have gone down after this popup was first drawn: the press that asked for it does not close it.
  // The close waits for this frame's step, so that every other listener of the same key still sees the popup up.
  if (PressLive() && scene().frame_count() > _visibleSinceFrame) _backPressedFrame = _visibleSinceFrame;
}

void PopupWindow::Step(float) {
  if (_backPressedFrame == 0) return;
  // If another popup has been laid out since the press, the numbers differ and the press is
  // dropped. The mark is cleared either way, 0 meaning that none is waiting.
  bool same = _backPressedFrame == _visibleSinceFrame;
  _backPressedFrame = 0;
  if (same) Click_ButtonX();
}

// ---- Life cycle ----

void PopupWindow::Setup() {
  Singleton::Setup();
  if (UiSystem* ui = scene().Find<UiSystem>()) ui->OnBack.Subscribe(*this, &PopupWindow::OnBackKey);
  // Step has to run for a noted back press to take effect.
  EnableSteps();
}

// The panel starts hidden; isBusy would otherwise report a popup before the first one is asked
// for.
void PopupWindow::Start() { SetShown(Panel, false); }

}  // namespace gh
