// What the audio system asks of a sound device. The game's audio state (what plays, where, how loud) lives in
// AudioSystem and follows the game's clock; a device only makes it heard. With no device the game is silent and
// behaves the same.
#pragma once

#include <cstddef>
#include <string>

namespace gh {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Fire and forget; returns a voice number, or -1 when it could not play.
  virtual int PlayEffect(const std::string& file, float volume, float pitch) = 0;
  virtual void SetEffectVolume(int voice, float volume) = 0;
  virtual void StopEffect(int voice) = 0;
  virtual void SetEffectsMuted(bool muted) = 0;
  // One of a few streams (music, phone tune, ambience): starts the file at a position, looping or not.
  virtual void StartStream(int stream, const std::string& file, double position, bool loop, float volume) = 0;
  virtual void SetStreamVolume(int stream, float volume) = 0;
  virtual void StopStream(int stream) = 0;
  // Seconds, or a negative number when the file cannot be read.
  virtual double Length(const std::string& file) = 0;
  // Bytes of decoded sound the device keeps in memory.
  virtual size_t DecodedBytes() const { return 0; }
};

// No device: nothing is heard; lengths come from the files' own headers.
class SilentAudioDevice : public AudioDevice {
 public:
  int PlayEffect(const std::string&, float, float) override { return -1; }
  void SetEffectVolume(int, float) override {}
  void StopEffect(int) override {}
  void SetEffectsMuted(bool) override {}
  void StartStream(int, const std::string&, double, bool, float) override {}
  void SetStreamVolume(int, float) override {}
  void StopStream(int) override {}
  double Length(const std::string& file) override;
};

// Reads the length of an Ogg Vorbis file from its headers (the last page's granule position and the sample rate).
double OggVorbisLength(const std::string& file);

}  // namespace gh
