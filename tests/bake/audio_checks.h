// Reading baked Ogg files back and checking how their loops join, shared by the baker's audio tests.
#pragma once

#include <gtest/gtest.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "bake/audio_clip.h"

namespace gh::bake {

inline AudioClip Decode(const std::filesystem::path& ogg, int expectedChannels) {
  int channels = 0, rate = 0;
  short* samples = nullptr;
  int frames = stb_vorbis_decode_filename(ogg.c_str(), &channels, &rate, &samples);
  EXPECT_GT(frames, 0) << ogg;
  if (expectedChannels > 0) {
    EXPECT_EQ(channels, expectedChannels) << ogg;
  }
  EXPECT_EQ(rate, AudioClip::kRate) << ogg;
  std::vector<float> floats(size_t(std::max(frames, 0)) * size_t(std::max(channels, 0)));
  for (size_t i = 0; i < floats.size(); ++i) floats[i] = samples[i] / 32768.0f;
  free(samples);
  return AudioClip(std::max(channels, 1), std::move(floats));
}

// A click is a kink in the wave: its second difference across the seam stands far above any it has elsewhere.
// `skip` frames at both ends are left out of the usual kinks (a lossy codec rebuilds a file's first ones roughly);
// a kink under `floor` passes however smooth the rest is.
inline void ExpectSeamlessLoop(const AudioClip& clip, const std::string& name = "", size_t skip = 8, float floor = 0) {
  const auto& s = clip.Samples();
  const size_t channels = size_t(clip.Channels()), frames = clip.Frames();
  ASSERT_GT(frames, 2 * skip + 16) << name;
  auto at = [&](size_t frame, size_t c) { return s[(frame % frames) * channels + c]; };
  auto kink = [&](size_t frame, size_t c) {
    return std::fabs(at(frame + frames - 1, c) - 2 * at(frame, c) + at(frame + 1, c));
  };
  std::vector<float> kinks;
  for (size_t f = skip; f + skip < frames; ++f)
    for (size_t c = 0; c < channels; ++c) kinks.push_back(kink(f, c));
  auto nth = kinks.begin() + long(kinks.size() * 999 / 1000);
  std::nth_element(kinks.begin(), nth, kinks.end());
  float usual = *nth;
  for (size_t f : {frames - 2, frames - 1, size_t(0), size_t(1)})
    for (size_t c = 0; c < channels; ++c)
      EXPECT_LE(kink(f, c), std::max(2 * usual, floor)) << name << " at frame " << f;
}

}  // namespace gh::bake
