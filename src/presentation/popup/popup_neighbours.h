// What the popup queue, the speech bubble and the start-up disclaimer ask of the rest of the game: the controller's
// tap buff, card-event clock, sleep mode and start of play, the phone, the character, the tutorial, the card event
// and the offline popup, the game-text step and the sounds. This base answers as a game without those components
// would (nothing open, nothing running, a new player) and plays sounds on the scene's audio; the scene puts in the one
// that reaches the real components, and tests one that records.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/sequence.h"

namespace gh {

class PopupNeighbours {
 public:
  virtual ~PopupNeighbours() = default;

  // The controller.
  virtual bool TapBuffRunning() const { return false; }
  virtual void EventEnsureTime(float seconds) { (void)seconds; }
  // The controller's effect while the Veriduvi gift shows; the popup layer runs it. None by default.
  virtual Sequence VeriduviGiftEffectCR() { return {}; }
  virtual void StopAutoTap() {}
  virtual bool DebugFastMode() const { return false; }
  virtual void SetSleepMode(bool on) { (void)on; }
  virtual bool IsFirstPlay() const { return true; }
  virtual void OnBitcoinWarningDone() {}
  // Developer switches.
  virtual bool DebugMode() const { return false; }
  virtual bool DebugEditorMode() const { return false; }
  virtual bool DebugMenuEditor() const { return false; }

  // What else may be on screen.
  virtual bool RandomEventVisible() const { return false; }
  virtual bool OfflinePopupVisible() const { return false; }
  virtual bool PhoneOpen() const { return false; }  // and not previewing a room item
  virtual bool CustomizerOpen() const { return false; }
  virtual bool TutorialAllowsRandomEvents() const { return true; }

  // Looks and words.
  virtual std::string EraSpriteSuffix() const { return ""; }
  virtual std::string ProcessGameText(const std::string& text) const { return text; }

  // Sounds: plays are silent while the player has sound off; stops always act.
  virtual void PlaySound(const std::string& name, float volume);
  virtual void StopSound(const std::string& name);
};

// Holds a component's neighbours: the base until the scene or a test puts in others. Never null.
class HasPopupNeighbours {
 public:
  HasPopupNeighbours() : _neighbours(std::make_unique<PopupNeighbours>()) {}
  void SetNeighbours(std::unique_ptr<PopupNeighbours> neighbours) {
    if (neighbours) _neighbours = std::move(neighbours);
  }
  PopupNeighbours& neighbours() const { return *_neighbours; }

 private:
  std::unique_ptr<PopupNeighbours> _neighbours;
};

}  // namespace gh
