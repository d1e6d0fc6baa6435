// The game's sounds: named effect groups (several variations, a volume of their own) played by name, with volume,
// pitch, stop and fade; and a few streams (songs, the phone tune, the ambience) with play, pause, seek, loop and a
// play position. Positions and fades follow the frames the system is stepped with, so the game sounds and behaves
// the same with a device, without one, and under the driver's virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace gh {

class AudioDevice;

struct SoundGroup {
  std::vector<std::string> files;  // variations, one drawn per play
  float volume = 1;
};

class AudioSystem : public Component {
 public:
  // folder: where the baked sounds and music are; groups: name -> variations.
  AudioSystem(std::unique_ptr<AudioDevice> device, std::string folder, uint64_t seed);
  ~AudioSystem() override;

  void AddGroup(std::string name, SoundGroup group);
  bool HasGroup(const std::string& name) const { return groups_.contains(name); }
  const SoundGroup* Group(const std::string& name) const {
    auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : &found->second;
  }
  // Plays one variation of the group at that fraction of its volume. Unknown names are logged once.
  void Play(const std::string& group, float volume = 1, float pitch = 1);
  void Stop(const std::string& group);
  void FadeStop(const std::string& group, float seconds);
  bool IsPlaying(const std::string& group) const;
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

  // Names of the groups played since the last call (the driver's log reports them).
  std::vector<std::string> TakePlayed();

  double Length(const std::string& file);
  AudioDevice& device() { return *device_; }
  const std::string& folder() const { return folder_; }

  void Setup() override { EnableSteps(); }
  void Step(float dt) override;
  void OnPause(bool paused) override;

 private:
  struct Voice {
    int device_voice;
    std::string group;
    double left;
    float volume;
    float fade = 0, fade_left = 0;
  };
  std::unique_ptr<AudioDevice> device_;
  std::string folder_;
  std::mt19937_64 random_;
  std::map<std::string, SoundGroup, std::less<>> groups_;
  std::map<std::string, double, std::less<>> lengths_;
  std::vector<Voice> voices_;
  std::vector<std::string> played_;
  std::vector<std::string> unknown_;
  bool muted_ = false;
  bool paused_ = false;
};

// One stream: a clip that plays, pauses, seeks and loops, with a volume that tweens can fade.
class AudioSource : public Component, public Tweenable {
 public:
  explicit AudioSource(int stream) : stream_(stream) {}

  const std::string& clip() const { return clip_; }
  void SetClip(std::string file);  // stops what played
  double length() const { return length_; }
  void Play();  // from the start
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return playing_; }
  double time() const { return position_; }
  void SetTime(double seconds);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);

  void Setup() override { EnableSteps(); }
  void Step(float dt) override;
  bool TweenRead(TweenChannel channel, float* values) const override;
  bool TweenWrite(TweenChannel channel, const float* values) override;

 private:
  AudioSystem* system() const;
  void Restart();
  int stream_;
  std::string clip_;
  double length_ = 0;
  double position_ = 0;
  bool playing_ = false;
  bool loop_ = false;
  bool started_mid_clip_ = false;
  float volume_ = 1;
};

}  // namespace gh
