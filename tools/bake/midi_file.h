// Reads how long a standard MIDI file lasts, so that a tune's loop is cut at its last bar and not where the
// synthesiser's reverb happens to fade out.
#pragma once

#include <optional>
#include <string_view>

namespace gh::bake {

class MidiFile {
 public:
  // Seconds from the start to the end of the tune, following tempo changes, with the end on the nearest beat of
  // the time signature; nothing when it is not MIDI.
  static std::optional<double> Duration(std::string_view bytes);
};

}  // namespace gh::bake
