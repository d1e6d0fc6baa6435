/*
 * Holds interleaved float samples and turns them into finished game audio: clips are mixed, faded,
 * made to loop, brought to a common loudness and encoded with oggenc. Positions and lengths are
 * counted in frames, one sample per channel, and multiplied by the channel count to index the
 * samples. Mixing may go past full scale; Level brings the peak under the ceiling, and WriteOgg
 * clips what is still too loud.
 */
#include "bake/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "bake/files.h"
#include "bake/process.h"

namespace gh::bake {
namespace {

constexpr double kSeamFade = 0.003;  // seconds: shorter than any attack, long enough to hide a step

// Takes a power, hence the factor 10; Peak has an amplitude and uses 20. Both floors come out at
// -120 dB, which keeps the logarithm away from zero.
double Decibels(double power) { return 10.0 * std::log10(std::max(power, 1e-12)); }

}  // namespace

AudioClip AudioClip::FromFloats(int channels, std::string_view bytes) {
  // Cuts off an incomplete last frame: 20 bytes are 5 floats, of which a stereo clip keeps 4. The
  // channel count must not be 0.
  std::vector<float> samples(bytes.size() / sizeof(float) / size_t(channels) * size_t(channels));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return AudioClip(channels, std::move(samples));
}

// Averages the power of blocks of a twentieth of a second, leaving out those under a tenth of the
// mean. Powers of 0.1, 0.1 and 0.001 have a mean of 0.067, so the last is dropped and the result
// is -10 dB. Pauses and fading tails thus do not make a clip seem quieter.
double AudioClip::Loudness() const {
  const size_t block = kRate / 20;
  std::vector<double> powers;
  for (size_t start = 0; start < Frames(); start += block) {
    size_t end = std::min(Frames(), start + block);
    if (end - start < block / 5 && !powers.empty()) break;  // a sliver at the end says nothing
    double sum = 0;
    for (size_t i = start * _channels; i < end * _channels; ++i) sum += double(_samples[i]) * _samples[i];
    double power = sum / double((end - start) * _channels);
    if (power > 1e-7) powers.push_back(power);  // silence between notes does not count
  }
  if (powers.empty()) return Decibels(0);
  double mean = 0;
  for (double power : powers) mean += power;
  mean /= double(powers.size());
  double audible = 0;
  int count = 0;
  for (double power : powers) {
    // The strongest block is never below the mean, so count is at least 1 at the division.
    if (power < mean * 0.1) continue;
    audible += power;
    ++count;
  }
  return Decibels(audible / count);
}

double AudioClip::Peak() const {
  float peak = 0;
  for (float sample : _samples) peak = std::max(peak, std::fabs(sample));
  return 20.0 * std::log10(std::max<double>(peak, 1e-6));
}

// The position is in frames. The clip grows with silence when the other one reaches past its end.
void AudioClip::MixIn(const AudioClip& other, size_t at) {
  size_t need = (at + other.Frames()) * _channels;
  if (_samples.size() < need) _samples.resize(need, 0.0f);
  for (size_t i = 0; i < other._samples.size(); ++i) _samples[at * _channels + i] += other._samples[i];
}

void AudioClip::FadeIn(double seconds) {
  size_t frames = std::min(Frames(), size_t(seconds * kRate));
  // Four frames get 0, 0.25, 0.5 and 0.75. With no frames the loop does not run, so nothing is
  // divided by zero.
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < _channels; ++c) _samples[f * _channels + c] *= float(f) / float(frames);
}

void AudioClip::FadeOut(double seconds) {
  size_t frames = std::min(Frames(), size_t(seconds * kRate));
  size_t first = Frames() - frames;
  // The mirror of FadeIn: four frames get 0.75, 0.5, 0.25 and 0, so the clip ends on silence.
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < _channels; ++c) _samples[(first + f) * _channels + c] *= float(frames - 1 - f) / float(frames);
}

void AudioClip::LoopAt(size_t frames) {
  if (frames == 0 || frames >= Frames()) {
    _samples.resize(frames * _channels, 0.0f);
    FadeIn(kSeamFade);
    return;
  }
  // Fades before the tail is added. The tail carries on from the loop's last frame and must come
  // in at full strength, or the seam would jump.
  FadeIn(kSeamFade);
  // Lays what rings past the loop over its start: with 10 frames and a loop of 4, frames 4 to 7
  // land on 0 to 3, and 8 and 9 on 0 and 1.
  for (size_t i = frames * _channels; i < _samples.size(); ++i) _samples[i % (frames * _channels)] += _samples[i];
  _samples.resize(frames * _channels);
}

void AudioClip::CrossfadeLoop(double seconds) {
  // At most half the clip, so the head and the tail that are blended never share a frame. The clip
  // gets shorter by this overlap.
  size_t overlap = std::min(Frames() / 2, size_t(seconds * kRate));
  if (overlap == 0) return;
  size_t keep = Frames() - overlap;
  for (size_t f = 0; f < overlap; ++f) {
    // Equal power, so the blend is neither a dip nor a bump in loudness.
    double t = (double(f) + 0.5) / double(overlap);
    float in = float(std::sin(t * M_PI / 2)), out = float(std::cos(t * M_PI / 2));
    for (int c = 0; c < _channels; ++c) {
      float& head = _samples[f * _channels + c];
      // The first frame is nearly all tail, so it follows smoothly on the last frame kept, which
      // the tail followed before.
      head = head * in + _samples[(keep + f) * _channels + c] * out;
    }
  }
  _samples.resize(keep * _channels);
  // Where a sound loops does not matter, but where its file starts does: a lossy codec rebuilds the first few
  // samples of a stream only roughly. Starting where the wave crosses zero gently keeps that roughness quiet.
  size_t best = 0;
  float quietest = INFINITY;
  for (size_t f = 0; f + 1 < keep; ++f) {
    float loudness = 0;
    for (int c = 0; c < _channels; ++c) {
      float here = _samples[f * _channels + c], next = _samples[(f + 1) * _channels + c];
      loudness += std::fabs(here) + std::fabs(next - here);
    }
    if (loudness < quietest) {
      quietest = loudness;
      best = f;
    }
  }
  // Turns by whole frames, so the channels keep their places, and the loop itself sounds the same.
  std::rotate(_samples.begin(), _samples.begin() + long(best * _channels), _samples.end());
}

void AudioClip::Level() {
  double peak = Peak();
  if (peak <= -120.0) return;
  // The smaller gain wins: if the loudness asks for 6 dB but the peak has 2 dB of room, the factor
  // is about 1.26. A clip at Peak's floor is silence and was left alone above.
  double gain = std::min(kTargetLoudness - Loudness(), kCeiling - peak);
  float factor = float(std::pow(10.0, gain / 20.0));
  for (float& sample : _samples) sample *= factor;
}

bool AudioClip::WriteOgg(const std::filesystem::path& file, const std::filesystem::path& work,
                         std::string& error) const {
  std::string pcm(_samples.size() * 2, '\0');
  for (size_t i = 0; i < _samples.size(); ++i) {
    // Clamped before the cast, since 1.5 would give 49151, more than 16 bits can hold. The low
    // byte is written first, as the endianness option tells oggenc.
    auto value = int16_t(std::lround(std::clamp(_samples[i], -1.0f, 1.0f) * 32767.0f));
    pcm[i * 2] = char(value & 0xff);
    pcm[i * 2 + 1] = char((value >> 8) & 0xff);
  }
  // The names are fixed, so clips encoded at the same time need work folders of their own.
  std::filesystem::path raw = work / "clip.pcm", encoded = work / "clip.ogg";
  if (!WriteFile(raw, pcm, error)) return false;
  ProcessResult run =
      Process::Run({"oggenc", "-Q", "-r", "-B", "16", "-C", std::to_string(_channels), "-R", std::to_string(kRate),
                    "--raw-endianness", "0", "-q", "4", "-o", encoded.string(), raw.string()});
  if (!run.Succeeded()) {
    error = "oggenc failed: " + run.output;
    return false;
  }
  std::error_code code;
  std::filesystem::create_directories(file.parent_path(), code);
  // The file takes its final name once it is fully encoded. A rename does not cross file systems,
  // so the work folder must be on the same one; a folder that could not be made shows up as an
  // error here too.
  std::filesystem::rename(encoded, file, code);
  if (code) {
    error = file.string() + ": " + code.message();
    return false;
  }
  return true;
}

}  // namespace gh::bake
