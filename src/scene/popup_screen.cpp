/*
 * Builds the popup layer's node tree and stores the finished widgets in a PopupWindow, which
 * fills, shows and hides them later. The second half of the wiring runs the other way: an adapter
 * answers the popup's questions about the controller, the phone and the game text, and two hooks
 * translate sprite names into the colours of drawn boxes and buttons. Prompts raised by the game
 * text arrive through a subscription and end in ShowPopupRequest, which turns them into a call to
 * PopupWindow::Show. The game text has to exist before BuildPopupScreen runs, because both the
 * subscription and the banner shift are set up only once, there.
 */
#include "scene/popup_screen.h"

#include "core/buff_tap_type.h"
#include "core/coin_spawn_collider.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "engine/base/enum_names.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/popup/popup_input_field.h"
#include "presentation/popup_window.h"
#include "scene/build.h"

namespace gh {

namespace {

// Holds no pointers of its own: the controller, phone and game text are looked up again on every
// call, so this object may be made before them and outlive them. While one is absent, its commands
// do nothing and its questions get a fixed answer, chosen per question.
class GamePopupNeighbours final : public PopupNeighbours {
 public:
  bool TapBuffRunning() const override {
    PanelMain* main = PanelMain::InstanceIfAny();
    return main && main->_currentTapBuff != BuffTapType::none;
  }
  void EventEnsureTime(float seconds) override {
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(seconds);
  }
  // Without a controller the caller gets an empty Sequence in place of the effect.
  Sequence VeriduviGiftEffectCR() override {
    PanelMain* main = PanelMain::InstanceIfAny();
    return main ? main->OnShowingVeriduviGiftWindowCR() : Sequence();
  }
  void StopAutoTap() override { CoinSpawnCollider::StopAutoTap(); }
  bool DebugFastMode() const override {
    PanelMain* main = PanelMain::InstanceIfAny();
    return main && main->_DebugFastMode;
  }
  void SetSleepMode(bool on) override {
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->_isSleepMode = on;
  }
  // A missing controller counts as a first play, unlike the other yes-or-no questions about the
  // controller's own state, which answer false.
  bool IsFirstPlay() const override {
    PanelMain* main = PanelMain::InstanceIfAny();
    return !main || main->_isFirstPlay;
  }
  void OnBitcoinWarningDone() override {
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->OnBitcoinWarningDone();
  }
  bool DebugMode() const override { return GameVars::Switches().DebugMode; }
  bool DebugEditorMode() const override { return GameVars::Switches().DebugEditorMode; }
  bool DebugMenuEditor() const override { return GameVars::Switches().DebugMenuEditor; }

  bool RandomEventVisible() const override {
    PanelMainNeighbours* n = Controller();
    return n && n->RandomEventVisible();
  }
  bool OfflinePopupVisible() const override {
    PanelMainNeighbours* n = Controller();
    return n && n->OfflinePopupVisible();
  }
  bool CustomizerOpen() const override {
    PanelMainNeighbours* n = Controller();
    return n && n->CustomizerOpen();
  }
  // Answers true when there is no controller, so a missing tutorial does not hold random events
  // back; the visibility questions above answer false in the same case.
  bool TutorialAllowsRandomEvents() const override {
    PanelMainNeighbours* n = Controller();
    return !n || n->TutorialDone();
  }
  // A phone that is open only as a preview does not count as open.
  bool PhoneOpen() const override {
    SmartPhone* phone = SmartPhone::InstanceIfAny();
    return phone && phone->isPhoneOpen && !phone->isPreviewMode;
  }
  // With no game text the words come back unchanged, so a popup still has something to show.
  std::string ProcessGameText(const std::string& text) const override {
    GameText* words = GameText::InstanceIfAny();
    return words ? words->ProcessGameText(text) : text;
  }

 private:
  // Null means that there is no controller at present. When there is one, the result is the
  // address of a reference, so callers need only this one null check.
  static PanelMainNeighbours* Controller() {
    PanelMain* main = PanelMain::InstanceIfAny();
    return main ? &main->neighbours() : nullptr;
  }
};

// A style by the name a neighbour gives it; the controller writes the push message out in full.
PopupWindowStyle StyleNamed(const std::string& name) {
  // This name differs from the enumerator PushMsg, so it is matched by hand before the general
  // lookup by enumerator name. A name that matches nothing falls back to Main and still yields a
  // usable style.
  if (name == "PushMessage") return PopupWindowStyle::PushMsg;
  return EnumParse<PopupWindowStyle>(name).value_or(PopupWindowStyle::Main);
}

// A neighbour's reply, owned by the popup layer.
PopupAction Relay(PopupWindow& popup, const std::function<void(int, const std::string&)>& reply) {
  // An empty reply must not be wrapped: the lambda below would then call an empty std::function,
  // which throws when a button is pressed.
  if (!reply) return {};
  // The reply is captured by copy, since the request it came from may be gone by the time the
  // player answers.
  return PopupAction(popup, [reply](int id, std::string text) { reply(id, text); });
}

// The game text's prompts go through the queue, and its questions about what is on screen hear of the popups.
void ListenToGameText(PopupWindow& popup) {
  // With no game text at this moment nothing is subscribed, and nothing here tries again later.
  GameText* words = GameText::InstanceIfAny();
  if (!words) return;
  words->OnPrompt.Subscribe(popup, [](const PopupRequest& request) { ShowPopupRequest(request); });
  // The answers are combined with |= so that a true already put into the state by another listener
  // survives; a plain assignment would wipe it out.
  words->AskState.Subscribe(popup, [](PlayScreenState& state) {
    state.popupShowing |= PopupWindow::isVisible();
    state.popupBusy |= PopupWindow::isBusy();
  });
}

constexpr int kDepth = 1000;  // above the phone, the HUD and every other window
constexpr theme::ButtonColours kPinkButton{Color::Rgb(0xf27bb5), Color::Rgb(0xc9528f)};

// Translates the sprite names that popups use for their buttons into the drawn buttons' colours.
// Any name not listed, the empty one included, comes out green.
theme::ButtonColours ColoursOf(const std::string& sprite) {
  if (sprite == "Button-Red") return theme::kRedButton;
  if (sprite == "Button-Blue") return theme::kBlueButton;
  if (sprite == "Button-Pink") return kPinkButton;
  return theme::kGreenButton;
}

// Both the child node and its Label are dereferenced unchecked, so this may be called only on a
// button that AddButton has given a "Caption" child.
Label& Caption(Button& button) { return *button.node().Find("Caption")->Get<Label>(); }

// The click handler is a member function of the popup, so several buttons can share one handler.
// An empty caption is replaced by "OK"; the main buttons pass "" and so read "OK" until the popup
// writes its own words.
Button& AddPopupButton(Node& parent, std::string name, float x, float width, std::string caption, PopupWindow& popup,
                       void (PopupWindow::*click)()) {
  Button& button =
      AddButton(parent, std::move(name), {.size = {width, 64}, .caption = caption.empty() ? "OK" : std::move(caption)});
  button.AnchorTo(Edge::Centre, x, Edge::Bottom, 30);
  button.OnClick(popup, click);
  return button;
}

// Recolours the window and its texts together, so that light text is never left on the light
// ground or dark text on the dark one.
void PaintWindow(PopupWindow& popup, const std::string& sprite) {
  // A prefix test: rfind may match only at position 0, so "Container-PopupDk" with any ending is
  // dark, while a name that merely contains it further on is light.
  bool dark = sprite.rfind("Container-PopupDk", 0) == 0;
  if (Box* bg = popup.WindowBG.get()) {
    bg->SetColour(dark ? theme::kPlum : theme::kParchment);
    bg->lip = dark ? theme::kNight : theme::kCardShadow;
  }
  Color text = dark ? theme::kCream : theme::kInk;
  // The labels live in different parts of the window, and all three are painted whichever part is
  // showing. Only the colour is replaced in a copy of the label's style, which keeps its size and
  // alignment.
  for (const Handle<Label>& l : {popup.LabelContent, popup.LabelStats, popup.LabelInput})
    if (Label* label = l.get()) {
      TextStyle style = label->style();
      style.color = text;
      label->SetStyle(style);
    }
}

// Lays out two alternative tables under one Legend node, each in a group of its own, so that
// either can be shown without the other.
void BuildLegend(Node& window, PopupWindow& popup) {
  Node& legend = window.AddChild("Legend");
  popup.Legend = &legend;
  struct Column {
    const char* name;
    const char* words;
  };
  // The amount suffixes, step by step of a thousand, in both namings: the suffix on the left, its name on the right.
  const char* suffixes = "b\nKb\nMb\nGb\nTb\nPb\nEb\nZb\nYb\nBb";
  // Rows line up only because every text has ten lines in the same order: the third line pairs
  // "Mb" with "Megabit" in one table and with "million" in the other. A step added to one list has
  // to be added to all three.
  for (Column c : {Column{"LegendMetric",
                          "bit\nKilobit\nMegabit\nGigabit\nTerabit\nPetabit\nExabit\nZettabit\nYottabit\nBrontobit"},
                   Column{"LegendStandard",
                          "one\nthousand\nmillion\nbillion\ntrillion\nquadrillion\nquintillion\nsextillion\n"
                          "septillion\noctillion"}}) {
    Node& group = legend.AddChild(c.name);
    // The suffix label is pinned by its right edge at x = -70 and the name label by its left edge
    // at x = -50, which leaves a gutter of 20 between the columns whatever the length of the
    // words.
    for (bool left : {true, false}) {
      TextStyle style = theme::kBody;
      style.size = 21;
      style.align = left ? TextAlign::Right : TextAlign::Left;
      style.color = left ? theme::kBlueLip : theme::kInk;
      AddLabel(group, left ? "Suffixes" : "Names",
               {.at = {left ? -70.f : -50.f, 16},
                .size = {left ? 120.f : 260.f, 300},
                .text = left ? suffixes : c.words,
                .style = style,
                .pivot = {left ? 1.f : 0.f, 0.5f},
                .depth = 12});
    }
    (std::string(c.name) == "LegendMetric" ? popup.LegendMetric : popup.LegendStandard) = &group;
  }
}

// The plain amount and the doubled one are two separate groups, and both start hidden.
void BuildOfflineParts(Node& window, PopupWindow& popup) {
  popup.SprCoin = &AddSprite(window, "SprCoin", {.at = {-20, 0}, .sprite = "Coin", .size = {44, 44}, .depth = 12});
  popup.SprCoin->AnchorTo(Edge::None, 0, Edge::Bottom, 112);
  // The label is a child of the coin's node, so hiding or moving the coin takes the amount with
  // it; the doubled pair below hangs on a shared parent instead.
  popup.LabelOffline =
      &AddLabel(popup.SprCoin->node(), "LabelOffline",
                {.at = {30, 0}, .size = {300, 44}, .style = theme::kTitle, .pivot = {0, 0.5f}, .depth = 13});
  Node& twice = window.AddChild("OfflineDailyDoubleParent");
  popup.OfflineDailyDoubleParent = &twice;
  popup.SprCoinDouble =
      &AddSprite(twice, "SprCoinDouble", {.at = {-20, 0}, .sprite = "Coin", .size = {36, 36}, .depth = 12});
  popup.SprCoinDouble->AnchorTo(Edge::None, 0, Edge::Bottom, 44);
  popup.LabelOfflineDouble =
      &AddLabel(twice, "LabelOfflineDouble",
                {.at = {10, 0}, .size = {300, 40}, .style = theme::kHeading, .pivot = {0, 0.5f}, .depth = 13});
  popup.LabelOfflineDouble->AnchorTo(Edge::None, 0, Edge::Bottom, 42);
  twice.SetShown(false);
  popup.SprCoin->node().SetShown(false);
}

void BuildBundle(Node& window, PopupWindow& popup) {
  Node& bundle = window.AddChild("BundleParent");
  popup.BundleParent = &bundle;
  AddBox(bundle, "Shelf",
         {.at = {0, 40},
          .size = {360, 170},
          .colour = theme::kNight,
          .radius = theme::kCardRadius,
          .outline = theme::kOutline,
          .depth = 6});
  AddSprite(bundle, "Chest", {.at = {0, 44}, .sprite = "BundleChest", .size = {140, 140}, .depth = 7});
  bundle.SetShown(false);
}

// The band behind a window's title, over the window's top edge.
Box& AddTitleRibbon(Node& parent, std::string name) {
  Box& ribbon = AddRibbon(parent, std::move(name), {}, {320, 60});
  ribbon.AnchorTo(Edge::Centre, 0, Edge::Top, 22);
  return ribbon;
}

// An alternative to the WindowFG contents, with its own ribbon, title and text, hidden until a
// popup asks for input.
void BuildInputWindow(Node& window, PopupWindow& popup) {
  Node& input = window.AddChild("WindowInput");
  popup.WindowInput = &input;
  AddTitleRibbon(input, "InputRibbon");
  popup.LabelInputTitle =
      &AddLabel(input, "LabelInputTitle", {.at = {0, 140}, .size = {290, 46}, .style = theme::kTitle, .depth = 12});
  popup.LabelInputTitle->AnchorTo(Edge::Centre, 0, Edge::Top, 16);
  popup.LabelInput =
      &AddLabel(input, "LabelInput", {.at = {0, 50}, .size = {400, 60}, .style = theme::kBody, .depth = 12});
  AddBox(input, "FieldBox",
         {.at = {0, -20},
          .size = {380, 60},
          .colour = theme::kCream,
          .radius = 12,
          .outline = theme::kOutline,
          .depth = 11});
  Node& field = input.AddChild("InputField");
  field.SetPosition({0, -20});
  // The field is 360 by 50 inside a box of 380 by 60, which leaves a margin of 10 at the sides and
  // 5 above and below. It stands one depth step over the box so that the text is not covered.
  PopupInputField& text = field.Add<PopupInputField>();
  text.SetSize({360, 50});
  TextStyle style = theme::kHeading;
  style.maxLines = 1;
  text.SetStyle(style);
  text.SetDepth(12);
  popup.InputField = &text;
  input.SetShown(false);
}

}  // namespace

// The PopupWindow component is added first, because the builders below store their nodes in it and
// bind clicks to it. It sits on the "Popups" root, outside the panel, so hiding the panel does not
// hide the component's own node.
PopupWindow& BuildPopupScreen(Node& ui) {
  Node& root = ui.AddChild("Popups");
  PopupWindow& popup = root.Add<PopupWindow>();
  Panel& panel = AddPanel(root, "PopupPanel", {.depth = kDepth, .modal = true});
  popup.Panel = &panel.node();

  // The tint behind the window takes the taps outside it.
  Button& tint = AddButton(panel.node(), "BGTint", {.size = {4000, 4000}, .depth = -2});
  // A scale of 1 keeps the whole backdrop from shrinking under a press as an ordinary button
  // would.
  tint.SetPressScale(1);
  // The tint is an ordinary button, so its face comes with rounded corners, an outline, a lip and
  // a highlight; these are zeroed to leave a flat dimming sheet.
  if (Node* face = tint.node().Find("Face")) {
    Box& dim = *face->Get<Box>();
    dim.SetColour(theme::kDim);
    dim.radius = 0;
    dim.outline_width = 0;
    dim.lip_height = 0;
    dim.highlight = 0;
  }
  tint.OnClick(popup, &PopupWindow::Click_CloseOutsideWindow);
  popup.BGTint = &tint;

  // The windows stand on a parent of their own, which rises to make room for a banner ad at the bottom.
  Node& shift = panel.node().AddChild("AllPopupParent");
  if (GameText* text = GameText::InstanceIfAny()) text->_AllPopupParent = &shift;
  Node& window = shift.AddChild("Window");
  popup._WindowRoot = &window;
  Box& bg = AddBox(window, "WindowBG",
                   {.size = {472, 536},
                    .colour = theme::kParchment,
                    .radius = theme::kCardRadius + 6,
                    .outline = theme::kOutline + 0.5f,
                    .lip = theme::kCardShadow,
                    .lip_height = 8,
                    .depth = 0});
  bg.SetTakesInput(true);  // taps on the window stay off the tint
  popup.WindowBG = &bg;

  Node& fg = window.AddChild("WindowFG");
  popup.WindowFG = &fg;
  popup.TitleRibbon = &AddTitleRibbon(fg, "Ribbon").node();
  popup.LabelTitle = &AddLabel(fg, "LabelTitle", {.size = {290, 46}, .style = theme::kTitle, .depth = 3});
  popup.LabelTitle->AnchorTo(Edge::Centre, 0, Edge::Top, 16);
  TextStyle body = theme::kBody;
  body.size = 28;
  popup.LabelContent = &AddLabel(fg, "LabelContent", {.at = {0, -50}, .size = {412, 400}, .style = body, .depth = 10});
  popup.LabelContent->SetOverflow(TextOverflow::ShrinkToFit);
  popup.LabelStats = &AddLabel(fg, "LabelStats", {.at = {0, 0}, .size = {460, 460}, .style = body, .depth = 10});
  // The stats text covers nearly the same area as the content text, so it starts hidden.
  popup.LabelStats->node().SetShown(false);
  popup.Icon = &AddSprite(fg, "Icon", {.depth = 8});
  // kIconTop is a distance down from the window's top edge, hence the minus sign.
  popup.Icon->AnchorTo(Edge::Centre, 0, Edge::Top, -PopupWindow::kIconTop);
  BuildLegend(fg, popup);
  Node& email = fg.AddChild("EmailRewards");
  popup._EmailRewards = &email;
  email.SetShown(false);
  BuildOfflineParts(fg, popup);
  BuildBundle(fg, popup);
  popup.Legend->SetShown(false);

  BuildInputWindow(window, popup);

  // The buttons hang on the window itself and not on WindowFG, so they stay available when the
  // foreground gives way to the input window.
  Node& buttons = window.AddChild("MainButtonsParent");
  popup.MainButtonsParent = &buttons;
  popup.Button1 = &AddPopupButton(buttons, "PopupButton1", -150, 140, "", popup, &PopupWindow::Click_Button1);
  popup.Button2 = &AddPopupButton(buttons, "PopupButton2", 0, 140, "", popup, &PopupWindow::Click_Button2);
  popup.Button3 = &AddPopupButton(buttons, "PopupButton3", 150, 140, "", popup, &PopupWindow::Click_Button3);
  // Stands at the same place as button 2 and runs the same handler, so a press on it is answered
  // as button 2. The two overlap, so only one of them should be visible at a time.
  popup.ButtonWide = &AddPopupButton(buttons, "PopupButtonWide", 0, 300, "", popup, &PopupWindow::Click_Button2);
  popup.LabelButton1 = &Caption(*popup.Button1);
  popup.LabelButton2 = &Caption(*popup.Button2);
  popup.LabelButton3 = &Caption(*popup.Button3);
  popup.LabelButtonWide = &Caption(*popup.ButtonWide);

  // News pages: previous and next report as buttons 1 and 3.
  popup.ButtonPrev = &AddButton(window, "PopupPrev", {.size = {64, 64}, .caption = "<", .colours = theme::kBlueButton});
  popup.ButtonPrev->AnchorTo(Edge::Left, -22, Edge::Centre, 0);
  popup.ButtonPrev->OnClick(popup, &PopupWindow::Click_Button1);
  popup.ButtonNext = &AddButton(window, "PopupNext", {.size = {64, 64}, .caption = ">", .colours = theme::kBlueButton});
  popup.ButtonNext->AnchorTo(Edge::Right, 22, Edge::Centre, 0);
  popup.ButtonNext->OnClick(popup, &PopupWindow::Click_Button3);
  popup.LabelButtonPrev = &Caption(*popup.ButtonPrev);
  popup.LabelButtonNext = &Caption(*popup.ButtonNext);

  popup.ButtonX = &AddButton(window, "PopupClose", {.size = {56, 56}, .caption = "X", .colours = theme::kRedButton});
  popup.ButtonX->AnchorTo(Edge::Right, -12, Edge::Top, -12);
  popup.ButtonX->OnClick(popup, &PopupWindow::Click_ButtonX);
  popup.LabelButtonX = &Caption(*popup.ButtonX);

  popup.SetNeighbours(MakeGamePopupNeighbours());
  ListenToGameText(popup);
  popup.paintButton = [](Button& button, const std::string& sprite) { PaintButton(button, ColoursOf(sprite)); };
  // The hook captures the popup by reference and is stored in that same popup, so it must not be
  // copied to anything that lives longer.
  popup.paintWindow = [&popup](const std::string& sprite) { PaintWindow(popup, sprite); };
  return popup;
}

void ShowPopupRequest(const PopupRequest& request) {
  PopupWindow* popup = PopupWindow::Instance();
  // With no popup layer the request is dropped, and its callback is never called.
  if (!popup) return;
  // A popup that pays what is already earned answers with its confirming button when it is cleared away unasked.
  int settleId = 0;
  // The last button with a caption is taken as the confirming one: captions on buttons 1 and 2
  // give 2, on all three give 3, and none at all still gives 1. A popup that pays nothing on
  // closing keeps 0.
  if (request.paysOnClose) settleId = !request.button3.empty() ? 3 : !request.button2.empty() ? 2 : 1;
  PopupWindow::Show(StyleNamed(request.style), request.title, request.text, request.icon, request.button1,
                    request.button2, request.button3, Relay(*popup, request.callback), request.extra, "", "", {},
                    settleId);
}

std::unique_ptr<PopupNeighbours> MakeGamePopupNeighbours() { return std::make_unique<GamePopupNeighbours>(); }

}  // namespace gh
