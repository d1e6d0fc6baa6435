// Sound as the baker finishes it before encoding: levelled to the loudness every tune and effect shares, edges
// softened, loop seams joined so they never click, and written as Ogg Vorbis.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh::bake {

class AudioClip {
 public:
  static constexpr int kRate = 44100;
  // Loudness is the mean square of the audible 50 ms blocks (those within 10 dB of the mean), in dB of full scale.
  static constexpr double kTargetLoudness = -18.0;
  static constexpr double kCeiling = -1.0;  // no peak goes above this, even if the clip then stays quieter

  AudioClip(int channels, std::vector<float> samples) : _channels(channels), _samples(std::move(samples)) {}
  // Interleaved 32-bit floats in the machine's byte order, as fluidsynth and sox write them.
  static AudioClip FromFloats(int channels, std::string_view bytes);

  int Channels() const { return _channels; }
  size_t Frames() const { return _samples.size() / size_t(_channels); }
  const std::vector<float>& Samples() const { return _samples; }
  double Loudness() const;
  double Peak() const;  // in dB of full scale

  // Adds `other` (of the same channel count) starting `at` frames in, growing the clip as needed.
  void MixIn(const AudioClip& other, size_t at);
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  // Makes it a loop of `frames`: what rings on past the end (a reverb tail) is added to its start, where a loop
  // replays it, and the first instant fades in so the seam is as smooth as the tune itself.
  void LoopAt(size_t frames);
  // Makes it a loop by blending its last `seconds` into its start, for sounds without a musical length. The loop
  // then starts where its wave is quietest.
  void CrossfadeLoop(double seconds);
  void Level();

  // Writes through oggenc; `work` is a scratch folder of this job.
  bool WriteOgg(const std::filesystem::path& file, const std::filesystem::path& work, std::string& error) const;

 private:
  int _channels;
  std::vector<float> _samples;
};

}  // namespace gh::bake
