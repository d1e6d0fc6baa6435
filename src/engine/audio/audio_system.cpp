/*
 * Keeps the state of sound effects and streams on the scene's unscaled clock and passes commands
 * to an AudioDevice. AudioSystem picks a file from a named group, starts it and counts down a
 * voice for it until Step removes it. An AudioSource follows one stream's position by itself and
 * finds the AudioSystem through the scene for each command. Because lengths and time do not come
 * from playback, both behave the same when the device is silent.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace gh {

// Only the two ends of the file are read: the identification header sits in the first page and the sample count in
// the last, and an Ogg page is never longer than 65307 bytes. A whole tune read byte by byte slowed every launch.
double OggVorbisLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return -1;
  const std::streamoff size = in.tellg();
  if (size < 64) return -1;
  // Returns fewer bytes than asked for when the file gives fewer, so callers check the size of
  // what they get.
  auto read = [&](std::streamoff from, std::streamoff count) {
    std::vector<unsigned char> bytes(static_cast<size_t>(count));
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), count);
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
  };
  const std::vector<unsigned char> head = read(0, std::min<std::streamoff>(size, 4096));
  // The identification header follows the first page header: "\x01vorbis", version, channels, sample rate.
  static const unsigned char kVorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto id = std::search(head.begin(), head.end(), std::begin(kVorbis), std::end(kVorbis));
  // Sixteen bytes are needed from the match: 7 of signature, 4 of version, 1 of channels and 4 of
  // sample rate, which therefore starts at offset 12.
  if (id == head.end() || head.end() - id < 16) return -1;
  const unsigned char* p = &*id + 12;
  // Lowest byte first: 0x44, 0xAC, 0, 0 gives 68 + 172 * 256 = 44100.
  uint32_t rate = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
  if (rate == 0) return -1;
  // The last page's granule position counts the samples of the whole stream.
  const std::streamoff tailSize = std::min<std::streamoff>(size, 65536 + 4096);
  const std::vector<unsigned char> tail = read(size - tailSize, tailSize);
  if (tail.size() < 14) return -1;
  // Searches backwards, so the first "OggS" met is the last page's. Starting at least 14 bytes
  // before the end keeps the granule bytes, 6 to 13 after the match, inside the buffer.
  for (size_t i = tail.size() - 14; i-- > 0;) {
    if (tail[i] != 'O' || std::memcmp(&tail[i], "OggS", 4) != 0) continue;
    uint64_t granule = 0;
    // Stored lowest byte first, so it is put together from the top byte down. A granule of 441000
    // at a rate of 44100 gives 10 seconds.
    for (int b = 7; b >= 0; --b) granule = granule << 8 | tail[i + 6 + b];
    return static_cast<double>(granule) / rate;
  }
  return -1;
}

double SilentAudioDevice::Length(const std::string& file) { return OggVorbisLength(file); }

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, std::string folder, uint64_t seed)
    : device_(std::move(device)), folder_(std::move(folder)), random_(seed) {}

AudioSystem::~AudioSystem() {
  // The device may still be sounding these voices, so they are stopped while it exists; members
  // are destroyed after this body.
  for (auto& voice : voices_) device_->StopEffect(voice.device_voice);
}

void AudioSystem::AddGroup(std::string name, SoundGroup group) { groups_[std::move(name)] = std::move(group); }

// Each file is measured once. A failed measurement is remembered too, so an unreadable file is not
// opened again.
double AudioSystem::Length(const std::string& file) {
  auto it = lengths_.find(file);
  if (it != lengths_.end()) return it->second;
  double length = device_->Length(folder_ + "/" + file);
  lengths_[file] = length;
  return length;
}

// Plays a random file of the named group. An unknown or empty group makes no sound and is logged
// once per name, so a sound asked for repeatedly does not flood the log.
void AudioSystem::Play(const std::string& name, float volume, float pitch) {
  auto it = groups_.find(name);
  if (it == groups_.end() || it->second.files.empty()) {
    if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
      unknown_.push_back(name);
      WriteLog(LogLevel::Warning, "AudioSystem: no sound named " + name);
    }
    return;
  }
  const SoundGroup& group = it->second;
  const std::string& file = group.files[std::uniform_int_distribution<size_t>(0, group.files.size() - 1)(random_)];
  float level = std::clamp(volume * group.volume, 0.f, 1.f);
  double length = Length(file);
  played_.push_back(name);
  // While muted the effect still starts, at volume 0, and its real level is kept in the voice.
  // Game code that asks IsPlaying therefore gets the same answer muted or not.
  int voice = device_->PlayEffect(folder_ + "/" + file, muted_ ? 0 : level, pitch);
  // Pitch shortens the playing time: 3 seconds at pitch 1.5 last 2. The lower bound of 0.01
  // prevents a division by zero.
  voices_.push_back({voice, name, length > 0 ? length / std::max(pitch, 0.01f) : 0, level});
}

void AudioSystem::Stop(const std::string& group) {
  for (auto& voice : voices_)
    if (voice.group == group) {
      device_->StopEffect(voice.device_voice);
      // Zero time left makes IsPlaying false at once; the next Step that is not paused removes the
      // voice.
      voice.left = 0;
    }
}

void AudioSystem::FadeStop(const std::string& group, float seconds) {
  // A fade of 0 means not fading, so the minimum of 0.01 is needed for a fade of zero seconds to
  // count as one. A voice already fading keeps its first fade.
  for (auto& voice : voices_)
    if (voice.group == group && voice.fade == 0) voice.fade = voice.fade_left = std::max(seconds, 0.01f);
}

bool AudioSystem::IsPlaying(const std::string& group) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.group == group && v.left > 0; });
}

void AudioSystem::SetMuted(bool muted) {
  muted_ = muted;
  device_->SetEffectsMuted(muted);
}

// Hands over the names played since the last call and leaves the list empty.
std::vector<std::string> AudioSystem::TakePlayed() { return std::exchange(played_, {}); }

void AudioSystem::Step(float) {
  if (paused_) return;
  float dt = scene().unscaled_delta_time();
  for (auto& voice : voices_) {
    voice.left -= dt;
    if (voice.fade > 0) {
      voice.fade_left -= dt;
      if (voice.fade_left <= 0) {
        device_->StopEffect(voice.device_voice);
        voice.left = 0;
      } else {
        // A straight line down to silence: level 0.8 with 0.5 of 2 seconds left gives 0.2.
        device_->SetEffectVolume(voice.device_voice, voice.volume * voice.fade_left / voice.fade);
      }
    }
  }
  // Done after the loop, since erasing inside it would upset the iteration.
  std::erase_if(voices_, [](const Voice& v) { return v.left <= 0; });
}

void AudioSystem::OnPause(bool paused) { paused_ = paused; }

AudioSystem* AudioSource::system() const { return scene().Find<AudioSystem>(); }

// Setting the clip already held changes nothing and lets it play on. A new clip stops the old one
// and waits for Play; an unreadable one gets length 0.
void AudioSource::SetClip(std::string file) {
  if (file == clip_) return;
  Stop();
  clip_ = std::move(file);
  AudioSystem* audio = system();
  length_ = audio && !clip_.empty() ? std::max(0.0, audio->Length(clip_)) : 0;
}

// Starts the device's stream from position_ with the current loop and volume. Play, UnPause,
// SetTime and SetLoop go through here after changing the state.
void AudioSource::Restart() {
  AudioSystem* audio = system();
  if (!audio || clip_.empty()) return;
  started_mid_clip_ = position_ > 0;
  audio->device().StartStream(stream_, audio->folder() + "/" + clip_, position_, loop_, volume_);
}

void AudioSource::Play() {
  position_ = 0;
  playing_ = !clip_.empty();
  Restart();
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  if (AudioSystem* audio = system()) audio->device().StopStream(stream_);
}

void AudioSource::UnPause() {
  if (playing_ || clip_.empty()) return;
  playing_ = true;
  Restart();
}

// Pause keeps the position for UnPause; Stop adds the rewind.
void AudioSource::Stop() {
  Pause();
  position_ = 0;
}

// The position is limited to the clip. While paused it is just stored, and UnPause starts from it,
// whereas Play goes back to 0.
void AudioSource::SetTime(double seconds) {
  position_ = std::clamp(seconds, 0.0, length_);
  if (playing_) Restart();
}

void AudioSource::SetLoop(bool loop) {
  if (loop_ == loop) return;
  loop_ = loop;
  if (playing_) Restart();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (AudioSystem* audio = system()) audio->device().SetStreamVolume(stream_, volume_);
}

void AudioSource::Step(float) {
  // A clip of unknown length has no end to reach, so it counts as playing until it is paused or
  // stopped.
  if (!playing_ || length_ <= 0) return;
  position_ += scene().unscaled_delta_time();
  if (position_ < length_) return;
  if (loop_) {
    // Keeps the overshoot: at 10.25 in a clip of 10 seconds the position becomes 0.25.
    position_ = std::fmod(position_, length_);
    if (started_mid_clip_) {
      // The device played the rest of a cut clip; from here it loops the whole one.
      double carry = position_;
      // Restart reads position_, so it must be 0 here for the stream to start at the clip's
      // beginning. That also clears started_mid_clip_, so later rounds need no restart; the
      // overshoot is put back afterwards.
      position_ = 0;
      Restart();
      position_ = carry;
    }
  } else {
    position_ = 0;
    playing_ = false;
  }
}

bool AudioSource::TweenRead(TweenChannel channel, float* values) const {
  if (channel != TweenChannel::Volume) return false;
  values[0] = volume_;
  return true;
}

// Goes through SetVolume, so a tween that overshoots is held between 0 and 1 and the device hears
// each change.
bool AudioSource::TweenWrite(TweenChannel channel, const float* values) {
  if (channel != TweenChannel::Volume) return false;
  SetVolume(values[0]);
  return true;
}

}  // namespace gh
