/*
 * Plays effects and streams through SDL_mixer, falling back to a silent device when audio cannot
 * be opened. Streams own the first three mixer channels and effects share the rest, so a voice
 * number is simply a channel number. Both kinds decode through one cache of chunks keyed by file
 * name; a stream started part-way plays a second chunk that points into the cached samples. Cached
 * samples must therefore outlive such a cut, and each path that frees them halts the channel and
 * frees the cut first.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace gh {

namespace {

constexpr int kStreams = 3;
constexpr int kChannels = 32;

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice() {
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kStreams);  // channels 0..2 are the streams
    // The device may have opened with other values than requested, and the seek offsets need the
    // real frame size.
    Mix_QuerySpec(&rate_, &format_, &channels_);
  }
  ~SdlAudioDevice() override {
    Mix_HaltChannel(-1);
    for (auto& [stream, cut] : cuts_) Mix_FreeChunk(cut);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int PlayEffect(const std::string& file, float volume, float) override {
    // Marked before loading, so that a clip also used by a stream survives that stream's release.
    effects_.insert(file);
    Mix_Chunk* chunk = Load(file);
    if (!chunk) return -1;
    // -1 picks a free unreserved channel, so an effect never takes a stream's; with none free the
    // result is -1, which the voice methods ignore.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, Level(muted_ ? 0 : volume));
    return channel;
  }
  void SetEffectVolume(int voice, float volume) override {
    if (voice >= kStreams) Mix_Volume(voice, Level(muted_ ? 0 : volume));
  }
  void StopEffect(int voice) override {
    if (voice >= kStreams) Mix_HaltChannel(voice);
  }
  void SetEffectsMuted(bool muted) override {
    muted_ = muted;
    // Unmuting only clears the flag: levels come back through SetEffectVolume or the next effect.
    for (int channel = kStreams; channel < kChannels; ++channel)
      if (muted) Mix_Volume(channel, 0);
  }

  void StartStream(int stream, const std::string& file, double position, bool loop, float volume) override {
    if (stream < 0 || stream >= kStreams) return;
    StopStream(stream);
    const std::string before = std::exchange(streaming_[stream], file);
    if (before != file) ReleaseUnlessPlayed(before);
    Mix_Chunk* chunk = Load(file);
    if (!chunk) return;
    // A chunk that starts at the position, sharing the decoded samples.
    int frame_bytes = channels_ * (SDL_AUDIO_BITSIZE(format_) / 8);
    // Counted in whole frames so the channels stay in step: 1.5 s at 44100 Hz in 16-bit stereo is
    // 66150 frames of 4 bytes, offset 264600.
    Uint32 offset = static_cast<Uint32>(std::max(0.0, position) * rate_) * frame_bytes;
    offset = std::min(offset, chunk->alen - chunk->alen % frame_bytes);
    if (offset == 0) {
      Mix_PlayChannel(stream, chunk, loop ? -1 : 0);
    } else {
      // The rest of the clip plays once; a looping source starts it again from the top when it wraps.
      Mix_Chunk* rest = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
      cuts_[stream] = rest;
      Mix_PlayChannel(stream, rest, 0);
    }
    Mix_Volume(stream, Level(volume));
  }
  void SetStreamVolume(int stream, float volume) override {
    if (stream >= 0 && stream < kStreams) Mix_Volume(stream, Level(volume));
  }
  // Leaves the clip in streaming_, so its samples stay cached for a later resume. Freeing the cut
  // drops only its header, since the samples belong to the cached chunk.
  void StopStream(int stream) override {
    if (stream < 0 || stream >= kStreams) return;
    Mix_HaltChannel(stream);
    if (auto it = cuts_.find(stream); it != cuts_.end()) {
      Mix_FreeChunk(it->second);
      cuts_.erase(it);
    }
  }
  double Length(const std::string& file) override { return OggVorbisLength(file); }
  size_t DecodedBytes() const override {
    size_t bytes = 0;
    for (const auto& [file, chunk] : chunks_)
      if (chunk) bytes += chunk->alen;
    return bytes;
  }

 private:
  static int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * 128)); }
  Mix_Chunk* Load(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) WriteLog(LogLevel::Warning, "Audio: cannot load " + file + ": " + Mix_GetError());
    // A failure is cached as null too, so a missing effect is logged once and not read again.
    chunks_[file] = chunk;
    return chunk;
  }

  // A clip decoded for a stream is minutes of samples, tens of megabytes: it is kept while a stream has it (paused,
  // it may go on), and freed once no stream has it any more. Effects are short and come again; they stay.
  void ReleaseUnlessPlayed(const std::string& file) {
    if (file.empty() || effects_.contains(file)) return;
    for (const auto& [stream, playing] : streaming_)
      if (playing == file) return;
    if (auto it = chunks_.find(file); it != chunks_.end()) {
      if (it->second) Mix_FreeChunk(it->second);
      chunks_.erase(it);
    }
  }

  int rate_ = 44100, channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  bool muted_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, Mix_Chunk*> cuts_;
  std::map<int, std::string> streaming_;  // the clip each stream has
  std::set<std::string> effects_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    WriteLog(LogLevel::Warning, std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioDevice>();
  }
  Mix_Init(MIX_INIT_OGG);
  return std::make_unique<SdlAudioDevice>();
}

}  // namespace gh
