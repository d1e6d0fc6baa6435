// Turns a tune in ABC notation into a looping Ogg file: abc2midi writes MIDI, fluidsynth plays it with the
// General MIDI sound font, and the result is cut at the tune's end, its tail wrapped round, and levelled.
#pragma once

#include <filesystem>
#include <string>

namespace gh::bake {

class MusicBaker {
 public:
  static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

  // `work` is an empty scratch folder for this tune. A fault names the line of the ABC where there is one.
  static bool Bake(const std::filesystem::path& abc, const std::filesystem::path& ogg,
                   const std::filesystem::path& work, std::string& error);
};

}  // namespace gh::bake
