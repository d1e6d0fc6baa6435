// SDL started once for the whole game. No display is an error the player can act on; no audio device is not: the
// game then runs silent, its music and sounds keeping time as if they played.
#pragma once

namespace gh {

class SdlSystem {
 public:
  // Throws PlatformError with a plain message when there is no display.
  SdlSystem();
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  bool HasAudio() const { return _audio; }

 private:
  bool _audio = false;
};

}  // namespace gh
