/*
 * Serves the play screen: it fills in story texts, asks through popups before links and purchases,
 * lays out the reward icons and the space above the ad banner, pauses the game and handles the top
 * bar and the back key. Facts about the game are asked for through AskState and AskPrice when
 * needed, and results go out through events such as OnPrompt, OnBuy and OnQuitGame. Popup
 * callbacks run later, so they hold a Handle to this object and test it before use. The icon list
 * and the banner's last raise are kept between calls.
 */
#include "core/game_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/platform_host.h"
#include "core/quorvel.h"
#include "core/smart_phone.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace gh {

namespace {

// An apostrophe is not a word character, so the "he" in "he's" counts as a whole word and the text
// becomes "she's".
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Replaces every whole-word, case-sensitive occurrence of word.
void ReplaceWord(std::string& text, std::string_view word, std::string_view with) {
  // `word` must not be empty, or the scan would never end. For "he", the match inside "the" is
  // refused because of the t before it, and the scan goes on behind it.
  size_t at = 0;
  while ((at = text.find(word, at)) != std::string::npos) {
    size_t end = at + word.size();
    bool starts = at == 0 || !IsWordChar(text[at - 1]);
    bool ends = end == text.size() || !IsWordChar(text[end]);
    if (starts && ends) {
      text.replace(at, word.size(), with);
      at += with.size();
    } else {
      at = end;
    }
  }
}

// The rows are applied one after another to the whole text, so a replacement must not be a word
// that a later row looks for, or it would be changed twice. Matching is case-sensitive, hence the
// second row of capitalised forms.
constexpr std::pair<std::string_view, std::string_view> kFemaleWords[] = {
    {"man", "woman"}, {"he", "she"}, {"his", "her"}, {"guy", "girl"}, {"him", "her"}, {"sir", "ma'am"},
    {"Man", "Woman"}, {"He", "She"}, {"His", "Her"}, {"Guy", "Girl"}, {"Him", "Her"}, {"Sir", "Ma'am"},
};

void OpenUrl(const std::string& url) {
  if (url.empty()) return;
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) host->platform().device().OpenUrl(url);
}

}  // namespace

std::string ProcessGameText(std::string_view line, std::string_view charName, bool female) {
  std::string text(line);
  size_t at = 0;
  // The search goes on behind the inserted name, so a name that itself contains %name% cannot keep
  // it looping.
  while ((at = text.find("%name%", at)) != std::string::npos) {
    text.replace(at, 6, charName);
    at += charName.size();
  }
  // Two or more percent signs in front keep the wording as it is: even with `female` set, "%%he
  // waits" gives "he waits". A text of percent signs alone comes out empty.
  if (text.starts_with("%%")) {
    text.erase(0, text.find_first_not_of('%') == std::string::npos ? text.size() : text.find_first_not_of('%'));
    return text;
  }
  if (!female) return text;
  for (auto [word, with] : kFemaleWords) ReplaceWord(text, word, with);
  return text;
}

void GameText::Setup() {
  Singleton<GameText>::Setup();
  _appVersionString = _bundleVersion;
}

PlayScreenState GameText::State() {
  // A snapshot, taken anew on each call, so code that waits has to ask again. With no listener to
  // fill it in, the defaults of PlayScreenState stand.
  PlayScreenState state;
  AskState.Raise(state);
  return state;
}

std::string GameText::ProcessGameText(std::string_view line) {
  PlayScreenState state = State();
  // The gh:: is needed: inside the class the plain name finds this member, which takes a single
  // argument.
  return gh::ProcessGameText(line, state.charName, state.female);
}

// Links and delayed openings.

void GameText::OpenExternalLinkPrompt(std::string sURL) {
  // An address that is not configured opens nothing, so there is nothing to ask about.
  if (sURL.empty()) return;
  Handle<GameText> self(this);
  OnPrompt.Raise({.style = "Main",
                  .text = "This link will open in\nyour web browser.\n\nContinue?",
                  .button1 = "NAH",
                  .button3 = "YES!",
                  .callback = [self, sURL](int button, const std::string&) {
                    if (button == 3 && self) self->StartSequence(self->OpenURLDelayedCR(sURL));
                  }});
}

// The address is taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle by the time the wait ends.
Sequence GameText::OpenURLDelayedCR(std::string sURL) {
  co_await Seconds(0.5f);
  OpenUrl(sURL);
}

Sequence GameText::URLOpenCR(std::string url) {
  co_await Seconds(0.5f);
  OpenUrl(url);
}

Sequence GameText::OpenExternalAppDelayedCR(GHAppSelection app) {
  co_await Seconds(0.5f);
  // The phone refuses to open under a popup; the one that asked may still be closing.
  co_await Until([this] { return !State().popupShowing; });
  if (SmartPhone* phone = SmartPhone::Instance()) phone->OpenExternalApp(app, -1, nullptr, false);
}

void GameText::OpenExternalAppDelayed(GHAppSelection app) { StartSequence(OpenExternalAppDelayedCR(app)); }

void GameText::OpenStorePage() {
  if (PlatformHost* host = PlatformHost::InstanceIfAny())
    StartSequence(URLOpenCR(std::string(host->config().Get(kStorePageUrl))));
}

// Upsells.

std::string GameText::Price(const std::string& sku) {
  std::string price;
  // The price stays empty when no listener knows it, which VeriduviUpsellPrompt tests for. The
  // editor gets a placeholder, so that popup can be shown there as well.
  AskPrice.Raise(sku, price);
  if (price.empty() && D::InEditor()) price = "$0.00";
  return price;
}

void GameText::UpsellVeriduviDoublerPrompt() {
  if (State().ownsHbDoubler) return;
  Handle<GameText> self(this);
  OnPrompt.Raise({.style = "NoSkip",
                  .title = "[X]BUY VERIDUVI DOUBLER",
                  .text = Format("You have reached your daily limit of unboxed veriduvis.\n\nWould you like to Double "
                                 "Box Deraravuv to 50 per day Forever for {0}?",
                                 Price("Sku_HbDoubler")),
                  .icon = "IconSC_HbDoublerBig",
                  .button2 = "BUY!",
                  .callback = [self](int button, const std::string&) {
                    if (button == 2 && self) self->OnBuy.Raise("Sku_HbDoubler", "HbLimitUpsell");
                  }});
}

void GameText::UpsellCoinDoublerPrompt() {
  PlayScreenState state = State();
  if (state.ownsCoinDoubler && state.ownsCoinDoubler2) return;
  // With neither doubler owned, the first is offered; with only the first owned, the second, which
  // quadruples. Owning both has already returned above.
  bool second = state.ownsCoinDoubler;
  std::string sku = second ? "Sku_CoinDoubler2" : "Sku_CoinDoubler";
  std::string sentence = second ? "Would you like to Quadruple Coin Earning Forever for {0}?"
                                : "Would you like to Double Coin Earning Forever for {0}?";
  Handle<GameText> self(this);
  OnPrompt.Raise({.style = "NoSkip",
                  .title = second ? "[X]BUY COIN DOUBLER 2.0" : "[X]BUY COIN DOUBLER",
                  .text = "You have reached your daily limit of unboxed veriduvis.\n\n" + Format(sentence, Price(sku)),
                  .icon = second ? "IconSC_CoinDoubler2Big" : "IconSC_CoinDoublerBig",
                  .button2 = "BUY!",
                  .callback = [self, sku](int button, const std::string&) {
                    if (button == 2 && self) self->OnBuy.Raise(sku, "HbLimitUpsell");
                  }});
}

void GameText::VeriduviUpsellPrompt(const std::string& source) {
  std::string price350 = Price("Sku_Hb350"), price50 = Price("Sku_Hb50");
  // The deal compares two prices, so with either one unknown the popup is left out and the request
  // for the 50 pack goes out at once. The 39% in the text is fixed, not worked out from the
  // prices, and has to be kept in step with them by hand.
  if (price350.empty() || price50.empty()) {
    OnBuy.Raise("Sku_Hb50", source);
    return;
  }
  Handle<GameText> self(this);
  OnPrompt.Raise({.style = "Main",
                  .title = "[X]BEST DEAL!!",
                  .text = Format("\nGet 350 Deraravuv for only {0}\nThat's 39% more Deraravuv!\n\nAlso includes FREE "
                                 "Dozer Ora pet!\n\n\nOr get 50 Deraravuv for {1}",
                                 price350, price50),
                  .icon = "IconStore_Dozer",
                  .button1 = "[blue]Get 50 Hb",
                  .button3 = "GET DEAL!",
                  .callback = [self, source](int button, const std::string&) {
                    if (!self) return;
                    if (button == 3) self->OnBuy.Raise("Sku_Hb350", source);
                    if (button == 1) self->OnBuy.Raise("Sku_Hb50", source);
                  }});
}

void GameText::HiddenVeriduvi(SaveKeys sk, Node* spawn) {
  // A key that was never saved loads as true, so true means still to be found.
  if (!MySettings::Load(sk, true)) return;
  // Cleared before the popup shows, so a second call meanwhile finds nothing.
  MySettings::Save(sk, false);
  OnEventEnsureTime.Raise(10);
  PlaySound("fanfare2");
  Handle<GameText> self(this);
  // The popup may outlast the spawn node; the event then goes out with null in its place.
  Handle<Node> from(spawn);
  OnPrompt.Raise({.style = "Phone",
                  .title = "CONGRATULATIONS",
                  .text = "You found a hidden veriduvi!",
                  .icon = "GetDeraravuv1",
                  .button2 = "YAY!",
                  .callback =
                      [self, from](int, const std::string&) {
                        if (self) self->OnHiddenVeriduviPaid.Raise(from.get());
                      },
                  .paysOnClose = true});
}

// The HUD's column of reward icons.

GameText::IconSlot GameText::IconSlotFindOpen(IconSlotType type, Node& go) {
  auto entry = std::make_shared<IconSlotEntry>(IconSlotEntry{.go = &go, .type = type});
  // The offline icon keeps the top place: with it in front a new icon goes in at index 1,
  // otherwise at 0, and those behind move one place down.
  bool belowOffline = !_iconSlots.empty() && _iconSlots.front()->type == IconSlotType::offline;
  _iconSlots.insert(_iconSlots.begin() + (belowOffline ? 1 : 0), entry);
  // The new entry gets its yPos here, but its node is not moved; only the other icons slide.
  IconSlotSetPositions(entry);
  return entry;
}

void GameText::IconSlotDone(const IconSlot& ise) {
  std::erase(_iconSlots, ise);
  IconSlotSetPositions(nullptr);
}

void GameText::IconSlotSetPositions(const IconSlot& iseSkip) {
  for (size_t i = 0; i < _iconSlots.size(); ++i) {
    IconSlotEntry& entry = *_iconSlots[i];
    // Places run downwards in steps of 150: 175, 25 and -125 for the first three.
    entry.yPos = 175 - 150 * static_cast<float>(i);
    Node* go = entry.go.get();
    if (_iconSlots[i] == iseSkip || !go || go->position().y == entry.yPos) continue;
    // This may cut short a scaling still under way, so the scale is brought to 1 along with the
    // move.
    scene().tweens().KillTarget(*go);
    Tween(*go).Move({-175, entry.yPos}, 0.5f).Ease(Ease::OutSine);
    Tween(*go).Scale(1, 0.5f).Ease(Ease::OutSine);
  }
}

// Layout and pausing.

// The banner takes the bottom of the screen: the popups and the bottom bar rise above it for as long as it shows.
void GameText::OnBannerVisible(bool visible, float xAdOffset) {
  if (Node* bar = _BottomAdBar.get()) bar->SetShown(visible);
  if (Node* phone = phoneParent.get()) phone->SetPosition(visible ? Vec2{0, -2} : Vec2{0, 0});
  if (Node* popups = _AllPopupParent.get()) {
    // Only the position channel is stopped, so other tweens on this node run on.
    scene().tweens().KillTarget(*popups, TweenChannel::Position);
    Tween(*popups).Move({0, visible ? xAdOffset : 0}, 1).Ease(Ease::OutQuint);
  }
  const float raise = visible ? xAdOffset : 0;
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main) main->bottomBarYDelta = -raise;
  if (Node* task = main ? main->_goTasksLabel.get() : nullptr; task && task->parent() && raise != _bannerRaise) {
    Node& place = *task->parent();
    // Noted when the raise leaves 0; later heights are reckoned from this value and not from the
    // current y. With 100 noted, a raise of 60 moves the label's parent to 160, and a change to 80
    // moves it to 180.
    if (_bannerRaise == 0) _taskPlaceY = place.position().y;
    scene().tweens().KillTarget(place, TweenChannel::Position);
    Tween(place).Move({place.position().x, _taskPlaceY + raise}, 1).Ease(Ease::OutQuint);
  }
  _bannerRaise = raise;
  SmartPhone* phone = SmartPhone::InstanceIfAny();
  const Node* hud = phone ? phone->HUDGO.get() : nullptr;
  if (!hud) return;
  // A bar that is out of sight (the phone is up) comes back at the new height when it is shown.
  const float y = hud->position().y;
  // The bar may be caught in mid-slide, so the nearer of its two positions decides. With shown at
  // 0 and hidden at -200, a y of -80 counts as shown and one of -120 as hidden.
  if (std::abs(y - phone->hudShowPosition.y) < std::abs(y - phone->hudHidePosition.y)) phone->ShowHUD(true);
}

void GameText::PauseGame(bool shouldPause) {
  D::LogD("PanelMain.PauseGame({0})", shouldPause ? "True" : "False");
  OnEventEnsureTime.Raise(5);
  // Pauses do not nest: a single call with false sets the scale to 1, however many calls with true
  // came before.
  scene().set_time_scale(shouldPause ? 0 : 1);
  OnPauseSounds.Raise(shouldPause);
  // UI input is off for the whole pause, so the call that resumes the game has to come from
  // somewhere other than a button.
  if (UiSystem* ui = scene().Find<UiSystem>()) ui->SetInputEnabled(!shouldPause);
}

// Only the backdrop atlas (2) is apart: the secondary one lies in the default atlas.
std::string GameText::GetUIAtlas(SpriteAtlasID sa) { return static_cast<uint8_t>(sa) == 2 ? "backdrops" : "ui"; }

// The top bar's buttons.

void GameText::OpenWhenTutorialDone(GHAppSelection app, Node* sender) {
  if (!State().tutorialComplete) return;
  if (SmartPhone* phone = SmartPhone::Instance()) phone->OpenExternalApp(app, -1, sender, false);
}

void GameText::Click_Stats(Node* sender) { OpenWhenTutorialDone(GHAppSelection::MoreStats, sender); }

void GameText::Click_Supercharge(Node* sender) { OpenWhenTutorialDone(GHAppSelection::StoreSupercharge, sender); }

void GameText::Click_AddDeraravuv(Node* sender) { OpenWhenTutorialDone(GHAppSelection::StoreDeraravuv, sender); }

void GameText::Click_Scoreboard() {
  PlayScreenState state = State();
  std::string text = "Normal";
  // Without a running buff the popup just says "Normal". A multiplier of 2 gives "2x Bonus" and
  // the time left; 0 or less gives "No Investment Income" and the time left.
  if (state.passiveBuffRunning) {
    std::string left = Quorvel::TimeSpanString(TimeSpan::FromSeconds(state.passiveBuffSecondsLeft));
    // Both texts take the same two values; the second leaves the multiplier out.
    const char* pattern =
        state.passiveBuffMod > 0 ? "{0}x Bonus\n\nTime Remaining: {1}" : "No Investment Income\n\nTime Remaining: {1}";
    text = Format(pattern, state.passiveBuffMod, left);
  }
  OnPrompt.Raise({.style = "Phone", .title = "INVESTMENT STATUS", .text = text, .button2 = "OK!"});
}

void GameText::Click_MoneyLegend() {
  OnPrompt.Raise({.style = "MoneyLegend", .title = "BITCOIN LEGEND", .button1 = "STANDARD", .button3 = "OK!"});
}

// The device back key.

void GameText::OnDeviceBackButtonPressed() {
  PlayScreenState state = State();
  // A popup that is closing or still queued counts as up: the key would otherwise queue one quit question after
  // another behind it, and a player pressing back to get out would never see the last of them.
  if (!state.allowItems || state.cardEventShowing || state.popupShowing || state.popupBusy ||
      state.offlinePopupShowing || state.windowShowing)
    return;
  SmartPhone* phone = SmartPhone::Instance();
  // An open phone takes the key for itself, so the quit question comes up only with the phone
  // closed.
  if (phone && phone->isPhoneOpen) {
    phone->OnDeviceBackButtonPressed();
    return;
  }
  // Asked after this key press has been handled everywhere, so the press cannot reach the new popup as well.
  scene().AtEndOfFrame(*this, [self = Handle<GameText>(this)] {
    if (!self) return;
    self->OnPrompt.Raise({.style = "Main",
                          .text = "Close the game?",
                          .button1 = "NAH",
                          .button3 = "YES!",
                          .callback = [self](int button, const std::string&) {
                            if (button == 3 && self) self->OnQuitGame.Raise();
                          }});
  });
}

}  // namespace gh
