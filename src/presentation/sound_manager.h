// The game's audio front end. Effects are played by name through the effect groups of the audio system, and every
// part of the game reaches them through the static PlaySound. The manager also runs the era's playlist (each song
// repeated a random number of times, then a silent gap), swaps to the phone tune while the phone is open, loops the
// ambience of the room on show, and keeps the player's two switches, sound and music.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_era.h"
#include "core/singleton.h"
#include "engine/base/enum_names.h"
#include "engine/scene/handle.h"

namespace gh {

class AudioSource;
class AudioSystem;

// The text of each value is the name of the effect group it plays.
enum class SoundName : int {
  VeriduviDrop,
  TypingFast,
  TypingNormal,
  UIError,
  DeraravuVuccess,
  CashRegister,
  POPMouth1,
  POPMouth2,
  UIClickTap,
  UIClickTap2,
  CoinBonus,
  CoinNormal,
  casino_bigwin,
  casino_start,
  casino_win,
  specialevent_dealcards,
  specialevent_pickcard,
  specialevent_negativeEffect,
  drone_dropbox,
  drone_loop,
  drone_openbox,
  fanfare1,
  fanfare1_alt,
  fanfare2,
  fanfare2_alt,
  phoneback,
  phoneforward,
  bonusTapLoop,
  talkingSounds_1,
  talkingSounds_2,
  talkingSounds_3,
  talkingSounds_4,
  talkingSounds_5,
  talkingSounds_6,
  switchLocations,
  newMail,
  openMail,
  alertBadge,
  CameraFocusShoot,
  CameraBeep,
  Era2DroneLoop,
  Era2DroneTap,
  TimeTravelPart1,
  TimeTravelPart2,
  Era3DroneLoop,
  Era3DroneTap,
  PowerDown
};
inline constexpr int kSoundNameCount = 47;
template <>
struct EnumTable<SoundName> {
  static std::span<const std::pair<SoundName, std::string_view>> Entries();
};

class SoundManager : public Singleton<SoundManager> {
 public:
  SoundManager();
  ~SoundManager() override;
  // The manager on a node of its own, with its three streams (the songs, the phone tune, the ambience) below it.
  static SoundManager& AddTo(Node& parent);

  // ---- Static entry points, callable from anywhere ----
  static void PlaySound(SoundName snd, float volume = 1, float pitch = 1);
  static void PlaySound(std::string_view snd, float volume = 1, float pitch = 1);
  static void StopSound(SoundName snd);
  static void StopSound(std::string_view snd);
  static void FadeStopSound(SoundName snd);
  static void PlayEraSound(SoundName snd, float volume = 1, float pitch = 1);
  static void StopEraSound(SoundName snd);
  static std::string GetEraSoundString(SoundName snd);
  static void PauseAll(bool bPause);
  static void MuteAll();
  static void MuteMusicAndAmbientTemporarily();
  static void MuteMusicAndAmbientReset();
  // The player's switches; both on until the saved ones are loaded (and when there is no manager).
  static bool SoundEnabled();
  static bool MusicEnabled();
  // Reads the two switches from the save (1 = muted); the controller asks for it while it loads the saved state.
  static void LoadSwitches();

  // ---- On the instance ----
  void OnEraChange(bool bStartup);
  void OnEraChangeAnimationComplete();
  void OnRoomChange();
  void OnOpenPhone();
  void OnClosePhone();
  void MusicToggle();
  void SoundToggle();
  void StartNextSong();
  void StartAmbient();
  void FadeIn(AudioSource& aSource, float time);
  void FadeOut(AudioSource& aSource, float time, bool bPause);
  void OnWillLoop();
  void OnSongLooped();
  void OnSilenceComplete();

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  // The era and room on show, as the era manager and the room know them.
  static GameEra CurrentEra();
  int CurrentRoom() const { return _currentRoom; }
  void SetCurrentRoom(int room) { _currentRoom = room; }
  bool PhoneOpen() const { return _phoneOpen; }

  bool isSoundEnabled = true;
  bool isMusicEnabled = true;

  Handle<AudioSource> MusicMain, MusicPhone, SoundAmbient;
  // Clips are files below the audio system's folder.
  std::vector<std::string> Era1Clips, Era2Clips, Era3Clips, Era4Clips;
  std::vector<std::string> Era1AmbientClips, Era2AmbientClips, Era3AmbientClips, Era4AmbientClips;
  std::vector<std::string> SongClips, AmbientClips;
  std::string PhoneClip;

  float _MusicVolume = 0.5f;
  float _VolumeOnPhone = 0.3f;
  float _fSilenceSecsMin = 20, _fSilenceSecsMax = 40;
  int _iLoopsMin = 1, _iLoopsMax = 3;
  int _iCurrentSong = 0;
  int _iLoopTotal = 0, _iCurrentLoops = 0;
  bool _bSilenceTimerRunning = false;
  float _fTimer = 0, _fSilenceTime = 0;
  bool _bOnWillLoopTriggered = false, _bOnSongStartedTriggered = false;
  bool _bMusicFirstStartedYet = false;
  bool SkipToEnd = false, DebugQuickTest = false, DebugVerbose = false;

 private:
  static AudioSystem* Audio();
  void RegisterBank();
  float RandomRange(float lo, float hi);
  int RandomInt(int lo, int hiExclusive);
  void StartSilence(float seconds);
  void ApplySkipToEnd();
  int _currentRoom = 1;
  bool _phoneOpen = false;
  std::mt19937 _rng;
};

}  // namespace gh
