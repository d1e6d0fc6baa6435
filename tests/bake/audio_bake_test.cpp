/*
 * Tests the way from sources to finished sound at three depths. The first two tests run a whole
 * bake and decode the Ogg files it wrote, so their tolerances are wide enough for a lossy codec.
 * The AudioClip tests call the looping and levelling steps directly on generated waves, with
 * tighter limits. The SoundRecipe tests stay with text: how a recipe becomes arguments for sox,
 * and which recipes are refused with a line number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_checks.h"
#include "bake/audio_clip.h"
#include "bake/sound_recipe.h"
#include "bake_fixture.h"

namespace gh::bake {
namespace {

using AudioBake = BakeFixture;

TEST_F(AudioBake, TuneIsCutAtItsLastBeatAndLevelled) {
  ASSERT_TRUE(Bake().Ok());
  AudioClip tune = Decode(out() / "music/Jingle.ogg", 2);
  // A quarter note at 240 a minute lasts 60 / 240 = 0.25 s, so eight of them last 2 s.
  EXPECT_EQ(tune.Frames(), size_t(2 * AudioClip::kRate));  // eight quarter notes at 240 a minute
  EXPECT_NEAR(tune.Loudness(), AudioClip::kTargetLoudness, 1.0);
  EXPECT_LE(tune.Peak(), AudioClip::kCeiling + 0.5);
}

TEST_F(AudioBake, EffectsAreSoftEdgedAndLevelledAlike) {
  // Has to be written before the bake. The loop line is what makes the length come out at 0.5 -
  // 0.05 = 0.45 s below.
  Write("sounds/Hum.sound", "loop\nsynth 0.5 sawtooth 110\nlowpass 600\n");
  ASSERT_TRUE(Bake().Ok());
  AudioClip blip = Decode(out() / "sounds/Blip.ogg", 1);
  EXPECT_NEAR(double(blip.Frames()) / AudioClip::kRate, 0.14, 0.002);  // the second layer ends last
  // A sound that starts or stops away from zero is heard as a click, so both end samples must be
  // close to it.
  EXPECT_LT(std::fabs(blip.Samples().front()), 0.01);
  EXPECT_LT(std::fabs(blip.Samples().back()), 0.01);
  AudioClip hum = Decode(out() / "sounds/Hum.ogg", 1);
  EXPECT_NEAR(double(hum.Frames()) / AudioClip::kRate, 0.45, 0.002);  // its last 50 ms are blended into its start
  EXPECT_NEAR(blip.Loudness(), AudioClip::kTargetLoudness, 1.0);
  EXPECT_NEAR(hum.Loudness(), AudioClip::kTargetLoudness, 1.0);
}

// A sine that does not finish its last cycle where the loop ends, so that a plain cut would click.
AudioClip Sine(double seconds, int channels) {
  // Samples are interleaved: a frame holds one value per channel, here the same in each. A
  // fraction of a frame at the end is dropped.
  std::vector<float> samples;
  for (size_t f = 0; f < size_t(seconds * AudioClip::kRate); ++f)
    for (int c = 0; c < channels; ++c) samples.push_back(0.5f * float(std::sin(2 * M_PI * 440 * f / AudioClip::kRate)));
  return AudioClip(channels, std::move(samples));
}

TEST(AudioClip, TuneLoopWrapsWhatRingsOnPastItsEndIntoItsStart) {
  AudioClip tune = Sine(1.0, 2);
  tune.LoopAt(33000);  // 329.25 cycles: the wave is at its peak where the loop ends
  EXPECT_EQ(tune.Frames(), 33000u);
  ExpectSeamlessLoop(tune);
}

TEST(AudioClip, SoundLoopBlendsItsEndIntoItsStartAndStartsQuietly) {
  AudioClip hum = Sine(0.3337, 1);
  hum.CrossfadeLoop(0.05);
  // The two lengths are cut to whole frames one by one, before the subtraction: at 44100 frames a
  // second, 14716 - 2205 = 12511.
  EXPECT_EQ(hum.Frames(), size_t(0.3337 * AudioClip::kRate) - size_t(0.05 * AudioClip::kRate));
  ExpectSeamlessLoop(hum);
  EXPECT_LT(std::fabs(hum.Samples().front()), 0.02);  // a lossy codec rebuilds a file's first samples roughly
}

TEST(AudioClip, LevelBringsLoudAndQuietToOneLoudnessUnderTheCeiling) {
  for (float amplitude : {0.01f, 0.9f}) {
    AudioClip clip = Sine(0.5, 1);
    std::vector<float> scaled = clip.Samples();
    // Sine peaks at 0.5, so the factor of twice the amplitude makes the new peak the amplitude
    // itself: 0.5 * 0.01 * 2 = 0.01.
    for (float& sample : scaled) sample *= amplitude * 2;
    AudioClip level(1, scaled);
    level.Level();
    EXPECT_NEAR(level.Loudness(), AudioClip::kTargetLoudness, 0.01) << amplitude;
  }
  AudioClip spike(1, std::vector<float>(22050, 0.001f));
  std::vector<float> withSpike = spike.Samples();
  // The spike is 500 times as high as the rest. Raising the clip to the target loudness would lift
  // it past the ceiling, so the gain has to stop where the peak meets it.
  withSpike[100] = 0.5f;  // a click in near silence: the peak, not the loudness, sets the gain
  AudioClip click(1, withSpike);
  click.Level();
  EXPECT_NEAR(click.Peak(), AudioClip::kCeiling, 0.01);
}

TEST(SoundRecipe, StepsBecomeSoxArgumentsAfterTheOutputFile) {
  std::string error;
  // The first layer needs no layer line, the second starts at its own offset, and text after # is
  // dropped, also behind a step.
  auto recipe = SoundRecipe::Parse(
      "# chime\nloop\nsynth 0.2 sine 440:880  # a sweep\nfade q 0.01 0.2 0.1\n"
      "layer at 0.05\nsynth 0.1 pluck %-12\n",
      error);
  ASSERT_TRUE(recipe) << error;
  EXPECT_TRUE(recipe->Loops());
  ASSERT_EQ(recipe->Layers().size(), 2u);
  EXPECT_DOUBLE_EQ(recipe->Layers()[1].at, 0.05);
  std::vector<std::string> command = SoundRecipe::LayerCommand(recipe->Layers()[0], "out.f32");
  // Looks at what follows the output file, where sox expects its effects. The loop line is not
  // among them, as it belongs to the recipe and not to a layer.
  std::vector<std::string> tail(std::find(command.begin(), command.end(), "out.f32") + 1, command.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"synth", "0.2", "sine", "440:880", "fade", "q", "0.01", "0.2", "0.1"}));
}

TEST(SoundRecipe, RejectsWhatIsNotASoundStep) {
  const std::pair<const char*, const char*> table[] = {
      {"", "line 0: the recipe makes no sound"},
      {"fade q 0 1 1\n", "line 1: a layer starts with a synth step"},
      {"synth 1 sine 440\nnorm\n", "line 2: norm is not a sound step"},
      {"synth 1 sine 440 noiseprof\n", "line 1: the sox effect noiseprof is not allowed"},
      {"synth 1 sine 440 gain /tmp/x\n", "line 1: \"/tmp/x\" is not a number"},
      {"synth 1 sine 440 gain $(reboot)\n", "is not a number"},
      {"synth 1 sine 440\nlayer soon\n", "line 2: a layer line"},
      {"synth 1 sine 440\nlayer\n", "line 2: this layer has no steps"},
  };
  for (const auto& [text, says] : table) {
    std::string error;
    EXPECT_FALSE(SoundRecipe::Parse(text, error)) << text;
    EXPECT_NE(error.find(says), std::string::npos) << text << " gave " << error;
  }
}

}  // namespace
}  // namespace gh::bake
