/*
 * Types out a translated notice, fades its panel and reports that the warning is done. The first
 * showing picks the text and starts ActivateCR, which goes through AnimateTextCR to Close; a click
 * can reach Close sooner. These paths meet in OnDone, which turns sleep mode off again, hides the
 * node and tells the neighbours. In the debug modes no text is typed, and OnDone follows after
 * three frames.
 */
#include "presentation/bitcoin_disclaimer.h"

#include "core/platform_host.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace gh {

namespace {

constexpr const char* kTalk = "talkingSounds_4";

// The French text keeps no-break spaces before its colon, question and exclamation marks, so that they never start
// a line.
constexpr std::string_view kFrench =
    "REMARQUE : ceci est un jeu.\n\n\nLes bitcoins que vous minez ne sont pas réels.\n\n\nMais qu'en est-il de "
    "l'euphorie qui vous prend lorsque vous générez votre premier billion virtuel ?\n\nElle, elle est bien "
    "réelle.\n\n\nAMUSEZ-VOUS BIEN !";
constexpr std::string_view kGerman =
    "HINWEIS: Das ist ein Spiel.\n\n\nDie von dir erzeugten bitcoins sind nicht echt.\n\n\nAber was ist mit dem "
    "unglaublichen Glücksgefühl, wenn du deine erste virtuelle Billion verdienst?\n\nExtrem real.\n\n\nVIEL "
    "VERGNÜGEN!";
constexpr std::string_view kItalian =
    "NOTA: Questo è un gioco.\n\n\nI bitcoin che estrai qui non sono reali.\n\n\nMa quel senso inebriante di euforia "
    "quando ottieni il tuo primo bilione virtuale?\n\nMolto reale.\n\n\nDivertiti!";
constexpr std::string_view kPortuguese =
    "NOTA: Isto é um jogo.\n\n\nAs bitcoins que explora aqui não são reais.\n\n\nMas essa sensação embriagadora de "
    "euforia quando ganha o seu primeiro bilião virtual?\n\nMuito real.\n\n\nDESFRUTE!";
constexpr std::string_view kSpanish =
    "NOTA: Esto es un juego.\n\n\nLas bitcoins que ganas aqui no son reales.\n\n\nPero ¿y esa intoxicante sensación "
    "de euforia cuando ganes tu primer billón virtual?\n\nMuy real.\n\n\n¡DISFRUTA!";
constexpr std::string_view kEnglish =
    "NOTE: This is a game.\n\n\nThese are not real bitcoins.\n\n\nBut that intoxicating sense of euphoria when you "
    "make your first virtual billion?\n\nVery real.\n\n\nENJOY!";

}  // namespace

std::string_view BitcoinDisclaimer::TextFor(std::string_view language) {
  // Drops the region, so "pt-BR" and "pt_BR" both become "pt". Without a separator the search
  // gives npos and the whole string is kept. The comparisons are case-sensitive, and an unlisted
  // code gets English.
  std::string_view code = language.substr(0, language.find_first_of("-_"));
  if (code == "fr") return kFrench;
  if (code == "de") return kGerman;
  if (code == "it") return kItalian;
  if (code == "pt") return kPortuguese;
  if (code == "es") return kSpanish;
  return kEnglish;
}

void BitcoinDisclaimer::OnShown() {
  // Runs once per run: the consent gate shows the overlay, and it hides itself for good when done.
  if (_activated) return;
  _activated = true;
  _debug = neighbours().DebugMode() || neighbours().DebugEditorMode();
  if (!_debug) {
    std::string language;
    if (PlatformHost* host = PlatformHost::InstanceIfAny()) language = host->platform().device().Info().language;
    if (Label* l = label.get()) {
      l->SetText(std::string(TextFor(language)));
      // The label holds the full text just long enough to wrap it. Typing text that already has
      // its line breaks keeps a half-typed word from jumping to the next line.
      pText = l->WrappedText();
      l->SetText("");
    } else {
      pText = TextFor(language);
    }
    if (Panel* p = panel.get()) p->node().SetShown(true);
  }
  StartSequence(ActivateCR());
}

Sequence BitcoinDisclaimer::ActivateCR() {
  co_await EndOfFrame();
  if (_debug) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    OnDone();
    co_return;
  }
  neighbours().SetSleepMode(true);
  co_await AnimateTextCR();
}

Sequence BitcoinDisclaimer::AnimateTextCR() {
  _bAnimatingText = true;
  double nextTick = scene().time();
  co_await Seconds(0.1f);
  std::string typed;
  for (size_t at = 0; at < pText.size();) {
    // One whole UTF-8 character at a time.
    size_t length = 1;
    while (at + length < pText.size() && (static_cast<unsigned char>(pText[at + length]) & 0xC0) == 0x80) ++length;
    // UTF-8 continuation bytes have the form 10xxxxxx, so "é" (C3 A9) is added as two bytes
    // together and the label is never given half a character.
    typed.append(pText, at, length);
    bool lineBreak = pText[at] == '\n';
    at += length;
    if (Label* l = label.get()) l->SetText(typed);
    co_await Seconds(1.f / 60);
    if (scene().time() >= nextTick) {
      // The next sound is timed from the last due time, not from now, so late frames do not slow
      // the rhythm. At 60 characters a second, 0.12 seconds is about one sound every seven
      // characters.
      nextTick += 0.12;
      neighbours().PlaySound(kTalk, 0.25f);
    }
    if (lineBreak) {
      co_await Seconds(0.2f);
      // Timing starts afresh after the pause; otherwise the ticks that fell due during it would be
      // caught up in a quick burst.
      nextTick = scene().time() + 0.1;
    }
  }
  if (Label* l = label.get()) l->SetText(pText);
  _bAnimatingText = false;
  // This leaves _isClosing unset, so a click during the one-second delay can still start the fade
  // at once.
  Close(false);
}

void BitcoinDisclaimer::Close(bool bNow) {
  // After a click has begun the closing, further clicks stop here, and so does the call that
  // AnimateTextCR makes when its typing ends.
  if (_isClosing) return;
  if (bNow) _isClosing = true;
  Panel* p = panel.get();
  if (!p) {
    OnDone();
    return;
  }
  // Removes the delayed fade that an earlier Close(false) may have left waiting, so that two fades
  // do not run on one panel.
  scene().tweens().KillTarget(*p);
  Tween(*p).Alpha(0, 0.5f).Ease(Ease::Linear).Delay(bNow ? 0 : 1).OnComplete(*this, &BitcoinDisclaimer::OnDone);
}

void BitcoinDisclaimer::OnClick() {
  // On the first play a click does nothing unless the debug menu editor is on, so the notice runs
  // to its end.
  if (!neighbours().IsFirstPlay() || neighbours().DebugMenuEditor()) Close(true);
}

void BitcoinDisclaimer::OnDone() {
  neighbours().SetSleepMode(false);
  if (Panel* p = panel.get()) scene().tweens().KillTarget(*p);
  node().SetShown(false);
  neighbours().OnBitcoinWarningDone();
}

}  // namespace gh
