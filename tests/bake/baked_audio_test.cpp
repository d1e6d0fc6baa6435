// Every tune and effect the game ships, read back from the bake as the game plays it: none is silent, none clips,
// and every loop (the tunes, the room beds, the looping effects) joins its end to its start without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "audio_checks.h"
#include "bake/sound_recipe.h"
#include "engine/assets/asset_paths.h"

namespace gh::bake {
namespace {

namespace fs = std::filesystem;

struct BakedSound {
  fs::path ogg;
  std::string name;  // below the baked folder, as a failure names it
  bool loops;
};

// A recipe says `loop` to be one; every tune is cut at its last beat to repeat.
bool RecipeLoops(const fs::path& recipe) {
  std::ifstream in(recipe);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = SoundRecipe::Parse(text.str(), error);
  EXPECT_TRUE(parsed) << recipe << ": " << error;
  return parsed && parsed->Loops();
}

std::vector<BakedSound> Baked(const fs::path& baked, const fs::path& sources) {
  std::vector<BakedSound> found;
  for (const char* folder : {"sounds", "music"})
    for (const auto& entry : fs::recursive_directory_iterator(baked / folder)) {
      if (entry.path().extension() != ".ogg") continue;
      fs::path relative = entry.path().lexically_relative(baked);
      bool loops = std::string(folder) == "music" || RecipeLoops((sources / relative).replace_extension(".sound"));
      found.push_back({entry.path(), relative.string(), loops});
    }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return found;
}

double Decibels(double power) { return 10 * std::log10(std::max(power, 1e-12)); }

double Rms(const AudioClip& clip, size_t from, size_t frames) {
  double sum = 0;
  const auto& s = clip.Samples();
  const size_t channels = size_t(clip.Channels());
  for (size_t f = from; f < from + frames; ++f)
    for (size_t c = 0; c < channels; ++c)
      sum += double(s[(f % clip.Frames()) * channels + c]) * s[(f % clip.Frames()) * channels + c];
  return Decibels(sum / double(frames * channels));
}

// The loudness of 10 ms windows changes from one to the next as the sound goes on; across the seam it may change
// no more than it does nearly everywhere else, so a bed or an effect that ends in a hush and starts loud, or the
// reverse, fails. A tune starts its notes with such steps, and may start again on a hit as loud as any it has.
void ExpectNoLevelStep(const AudioClip& clip, const std::string& name, bool tune) {
  const size_t window = AudioClip::kRate / 100, windows = clip.Frames() / window;
  ASSERT_GE(windows, 8u) << name;
  std::vector<double> steps;
  for (size_t w = 0; w + 1 < windows; ++w)
    steps.push_back(std::fabs(Rms(clip, (w + 1) * window, window) - Rms(clip, w * window, window)));
  auto nth = tune ? steps.end() - 1 : steps.begin() + long(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), nth, steps.end());
  const double usual = std::max(3.0, *nth);
  const double seam = std::fabs(Rms(clip, 0, window) - Rms(clip, clip.Frames() - window, window));
  EXPECT_LE(seam, usual) << name << ": the level jumps by " << seam << " dB where it loops";
}

// Vorbis at the quality the baker writes rebuilds a wave only to within about this much, and differently at a file's
// two ends; a slow, smooth drone would otherwise show that as a kink at its seam.
constexpr float kCodecNoise = 0.006f;

TEST(BakedAudio, NoSoundIsSilentOrClipsAndEveryLoopJoinsWithoutAStep) {
  auto assets = AssetPaths::Find(fs::canonical("/proc/self/exe").parent_path());
  ASSERT_TRUE(assets) << "bake the assets first: glimmerhoard-bake --assets assets --out build-dev/assets";
  const std::vector<BakedSound> sounds = Baked(assets->Root(), fs::path(GLIMMERHOARD_SOURCE_DIR) / "assets");
  ASSERT_GE(sounds.size(), 60u);
  for (const BakedSound& sound : sounds) {
    AudioClip clip = Decode(sound.ogg, 0);
    if (clip.Frames() == 0) continue;
    EXPECT_LT(clip.Peak(), -0.1) << sound.name << " reaches full scale";
    EXPECT_GT(Rms(clip, 0, clip.Frames()), -40.0) << sound.name << " is nearly silent";
    if (!sound.loops) continue;
    ExpectSeamlessLoop(clip, sound.name, 8, kCodecNoise);
    ExpectNoLevelStep(clip, sound.name, sound.name.starts_with("music/"));
  }
}

}  // namespace
}  // namespace gh::bake
