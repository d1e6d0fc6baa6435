/*
 * Tests the audio system, the streamed source, the Ogg Vorbis length reader and the SDL device.
 * The first two run against a fake device that records what it is asked, inside a scene stepped at
 * 60 frames a second, so simulated time passes without waiting for real sound. The length reader
 * and the SDL device work on files written to the temporary folder and removed at the end. Checks
 * that need sox or a working audio driver are passed over when it is absent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace gh {
namespace {

// Remembers what the game asked of the device.
class RecordingDevice : public AudioDevice {
 public:
  // Voices count up from 10, so no two effects share a number and none gets 0.
  int PlayEffect(const std::string& file, float volume, float) override {
    effects.push_back(file);
    last_volume = volume;
    return next_voice++;
  }
  // Writes the same field as PlayEffect, so during a fade last_volume holds the latest step of the
  // fade.
  void SetEffectVolume(int, float volume) override { last_volume = volume; }
  void StopEffect(int voice) override { stopped.push_back(voice); }
  void SetEffectsMuted(bool) override {}
  void StartStream(int, const std::string&, double position, bool loop, float) override {
    starts.push_back({position, loop});
  }
  void SetStreamVolume(int, float volume) override { stream_volume = volume; }
  void StopStream(int) override {}
  // Every clip lasts two seconds, and the run times in the tests below are chosen around that
  // figure.
  double Length(const std::string&) override { return 2.0; }

  std::vector<std::string> effects;
  std::vector<int> stopped;
  std::vector<std::pair<double, bool>> starts;
  float last_volume = 0, stream_volume = 0;
  int next_voice = 10;
};

class Journal : public LogSink {
 public:
  void Write(LogLevel, std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// The raw pointers refer to objects handed over to the scene, so they must not be used after the
// rig is gone.
struct Rig {
  Scene scene;
  RecordingDevice* device;
  AudioSystem* audio;
  Rig() {
    auto owned = std::make_unique<RecordingDevice>();
    // Taken before the move below, which leaves the unique_ptr null.
    device = owned.get();
    audio = &scene.root().AddChild("Audio").Add<AudioSystem>(std::move(owned), "sounds", 7);
    scene.StartUp();
  }
  void Run(float seconds) {
    // Rounds to whole frames, so 2.1 s is 126 steps. Without the added half, a product just under
    // a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Frame(1.f / 60);
  }
};

TEST(AudioSystem, PlaysAGroupsVariationAtItsLevelRecordsItAndForgetsItWhenDone) {
  Rig rig;
  rig.audio->AddGroup("CoinNormal", {{"coin_a.ogg", "coin_b.ogg"}, 0.5f});
  rig.audio->Play("CoinNormal", 0.5f);
  ASSERT_EQ(rig.device->effects.size(), 1u);
  // Either variation may be picked, so only the shared start of the name is checked; rfind from
  // position 0 is a starts-with test.
  EXPECT_EQ(rig.device->effects[0].rfind("sounds/coin_", 0), 0u);
  // The group's level times the volume of the call: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(rig.device->last_volume, 0.25f);
  EXPECT_TRUE(rig.audio->IsPlaying("CoinNormal"));
  EXPECT_EQ(rig.audio->TakePlayed(), (std::vector<std::string>{"CoinNormal"}));
  // Taking the list also empties it.
  EXPECT_TRUE(rig.audio->TakePlayed().empty());
  rig.Run(2.1f);
  EXPECT_FALSE(rig.audio->IsPlaying("CoinNormal"));
}

TEST(AudioSystem, AnUnknownNameIsReportedOnceAndFadesEndTheVoice) {
  Rig rig;
  Journal journal;
  // Declared after the journal, so it is destroyed first and the sink outlives its use.
  ScopedLogSink scope(&journal);
  rig.audio->Play("NoSuchSound");
  rig.audio->Play("NoSuchSound");
  EXPECT_EQ(journal.lines.size(), 1u);
  rig.audio->AddGroup("drone_loop", {{"drone.ogg"}, 1});
  rig.audio->Play("drone_loop");
  rig.audio->FadeStop("drone_loop", 0.5f);
  rig.Run(0.25f);
  // Halfway through the fade. One frame is 1/30 of it, so the tolerance allows for about a frame
  // either way.
  EXPECT_NEAR(rig.device->last_volume, 0.5f, 0.05f);
  // 0.55 s in all: past the fade but far short of the two-second clip, so it is the fade that ends
  // the voice.
  rig.Run(0.3f);
  EXPECT_FALSE(rig.audio->IsPlaying("drone_loop"));
  EXPECT_EQ(rig.device->stopped.size(), 1u);
}

TEST(AudioSource, FollowsTheClockSeeksLoopsAndFadesByTween) {
  Rig rig;
  AudioSource& music = rig.scene.root().AddChild("Music").Add<AudioSource>(0);
  rig.scene.Frame(0.f);
  music.SetClip("song.ogg");
  EXPECT_DOUBLE_EQ(music.length(), 2.0);
  music.SetLoop(true);
  music.Play();
  rig.Run(1.5f);
  EXPECT_NEAR(music.time(), 1.5, 0.02);
  music.SetTime(1.0);
  rig.Run(1.5f);  // wraps past the end and goes on from the top
  // 1.0 + 1.5 is 2.5 s, which in a two-second clip leaves 0.5.
  EXPECT_NEAR(music.time(), 0.5, 0.02);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(rig.device->starts.back(), (std::pair<double, bool>{0, true}));
  music.Pause();
  rig.Run(1);
  EXPECT_NEAR(music.time(), 0.5, 0.02);
  music.UnPause();
  music.SetLoop(false);
  // From 0.5 this runs to 2.5 s, past the end, and without looping the source stops there.
  rig.Run(2);
  EXPECT_FALSE(music.isPlaying());
  Tween(music).Volume(0, 1).Ease(Ease::Linear);
  rig.Run(0.5f);
  EXPECT_NEAR(music.volume(), 0.5f, 0.02f);
}

TEST(OggVorbisLength, ReadsTheLengthFromTheHeadersAndRefusesOtherFiles) {
  std::string path = (std::filesystem::temp_directory_path() / "gh_length_test.bin").string();
  {
    // The inner block closes the file, and so flushes it, before the reader opens it.
    std::ofstream out(path, std::ios::binary);
    out << "not a sound at all, just some words that are long enough to look like a header of sixty-four bytes";
  }
  // A negative length means failure, for a file of another kind as for a missing one.
  EXPECT_LT(OggVorbisLength(path), 0);
  EXPECT_LT(OggVorbisLength("/no/such/file.ogg"), 0);
  std::string ogg = path + ".ogg";
  if (std::system(("sox -n -r 22050 -c 1 " + ogg + " synth 1.5 sine 440 2>/dev/null").c_str()) == 0) {
    EXPECT_NEAR(OggVorbisLength(ogg), 1.5, 0.01);
  }
  // A tune far longer than the stretch read from each end.
  if (std::system(("sox -n -r 44100 -c 2 " + ogg + " synth 90 whitenoise 2>/dev/null").c_str()) == 0) {
    // Noise compresses badly, which keeps the file large enough for the case to mean something.
    ASSERT_GT(std::filesystem::file_size(ogg), 300000u);
    EXPECT_NEAR(OggVorbisLength(ogg), 90, 0.01);
  }
  std::remove(path.c_str());
  std::remove(ogg.c_str());
}

// Seconds of silence as a 16-bit stereo WAV file at 44.1 kHz.
std::string WriteSilence(const std::string& name, double seconds) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  // Whole frames are counted first and then multiplied by 4 bytes, so the data cannot end inside a
  // frame: 0.1 s is 4410 frames or 17640 bytes.
  const uint32_t bytes = static_cast<uint32_t>(seconds * 44100) * 4;
  std::ofstream out(path, std::ios::binary);
  // WAV numbers are little-endian and these helpers write the bytes as they lie in memory, so they
  // rely on a little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte chunk header: 36 more bytes of headers, then the
  // samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
  return path;
}

TEST(SdlAudioDevice, KeepsAStreamsClipOnlyWhileAStreamHasItAndEffectsForGood) {
  // Must be set before the device is opened, which is when SDL chooses its driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice();
  if (dynamic_cast<SilentAudioDevice*>(device.get())) GTEST_SKIP() << "no audio, not even SDL's dummy driver";
  const std::string songA = WriteSilence("gh_song_a.wav", 1), songB = WriteSilence("gh_song_b.wav", 2),
                    click = WriteSilence("gh_click.wav", 0.1);
  device->StartStream(0, songA, 0, true, 1);
  const size_t a = device->DecodedBytes();
  ASSERT_GT(a, 0u);
  // Paused and started again further on, the stream still has its clip.
  device->StopStream(0);
  device->StartStream(0, songA, 0.5, true, 1);
  EXPECT_EQ(device->DecodedBytes(), a);
  device->StartStream(0, songB, 0, true, 1);
  // Stream 0 was the only holder of the first song, so this is the second song alone, twice as
  // long.
  const size_t b = device->DecodedBytes();
  EXPECT_GT(b, a);
  device->StartStream(1, songA, 0, false, 1);
  EXPECT_EQ(device->DecodedBytes(), a + b);
  // Both streams on the second song: the first is no one's any more.
  device->StartStream(1, songB, 0, false, 1);
  EXPECT_EQ(device->DecodedBytes(), b);
  device->PlayEffect(click, 1, 1);
  const size_t withClick = device->DecodedBytes();
  EXPECT_GT(withClick, b);
  // The stream takes up the click and drops it again, but the effect keeps it decoded, so the
  // total stays the same.
  device->StartStream(2, click, 0, false, 1);
  device->StartStream(2, songB, 0, false, 1);
  EXPECT_EQ(device->DecodedBytes(), withClick);
  device.reset();
  for (const std::string& file : {songA, songB, click}) std::remove(file.c_str());
}

}  // namespace
}  // namespace gh
