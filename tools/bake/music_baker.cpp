/*
 * Chains two outside tools through files in the scratch folder, then shapes the samples and writes
 * the Ogg. The MIDI file is used twice: its computed length says where to loop, and fluidsynth
 * renders it to raw floats. Each stage fills `error` and stops the bake if it fails.
 */
#include "bake/music_baker.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "bake/audio_clip.h"
#include "bake/files.h"
#include "bake/midi_file.h"
#include "bake/process.h"

namespace gh::bake {
namespace {

// abc2midi reports "Error in line-char 4-0 : message" and still exits with 0, so its output is the verdict.
std::string AbcErrors(const std::string& output) {
  std::istringstream lines(output);
  std::string line, errors;
  while (std::getline(lines, line)) {
    if (line.rfind("Error", 0) != 0) continue;
    int row = 0, column = 0;
    size_t colon = line.find(" : ");
    std::string message = colon == std::string::npos ? line : line.substr(colon + 3);
    if (std::sscanf(line.c_str(), "Error in line-char %d-%d", &row, &column) == 2)
      message = fmt::format("line {}: {}", row, message);
    if (!errors.empty()) errors += "; ";
    errors += message;
  }
  return errors;
}

}  // namespace

bool MusicBaker::Bake(const std::filesystem::path& abc, const std::filesystem::path& ogg,
                      const std::filesystem::path& work, std::string& error) {
  // The names are fixed, so tunes baked at the same time need separate scratch folders.
  std::filesystem::path midi = work / "tune.mid", raw = work / "tune.f32";
  ProcessResult written = Process::Run({"abc2midi", abc.string(), "-o", midi.string()});
  std::string errors = AbcErrors(written.output);
  if (!errors.empty()) {
    error = errors;
    return false;
  }
  auto midiBytes = ReadFile(midi);
  if (!written.Succeeded() || !midiBytes) {
    error = "abc2midi made no tune of it: " + written.output;
    return false;
  }
  auto seconds = MidiFile::Duration(*midiBytes);
  if (!seconds || *seconds <= 0) {
    error = "the tune has no notes";
    return false;
  }

  // -i keeps fluidsynth from opening its interactive shell. The rate must be kRate, because the
  // loop point below is counted in frames at that rate.
  ProcessResult played = Process::Run({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(AudioClip::kRate), "-T",
                                       "raw", "-O", "float", "-F", raw.string(), kSoundFont, midi.string()});
  auto samples = ReadFile(raw);
  if (!played.Succeeded() || !samples) {
    error = "fluidsynth failed: " + played.output;
    return false;
  }
  AudioClip clip = AudioClip::FromFloats(2, *samples);
  clip.LoopAt(size_t(std::llround(*seconds * AudioClip::kRate)));
  clip.Level();
  return clip.WriteOgg(ogg, work, error);
}

}  // namespace gh::bake
