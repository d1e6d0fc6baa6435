/*
 * Effects pass from the static calls by name to the scene's AudioSystem, while the songs, the
 * phone tune and the ambience each have an AudioSource of their own. Setup loads the switches and
 * registers the effect groups, then Start picks the era's clip lists and sets song and ambience
 * going. From there Step drives the playlist: it watches the song's position, counts the passes,
 * and after the last one runs a silence timer that leads back to StartNextSong. Phone, switches
 * and pause calls share the flags that Step tests, so code that pauses or resumes music must keep
 * those flags true to the streams.
 */
#include "presentation/sound_manager.h"

#include <array>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/audio/audio_system.h"
#include "engine/base/composite_format.h"
#include "engine/scene/tween.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace gh {

namespace {

// The length is fixed by kSoundNameCount, so a new SoundName needs its row here and a raised count
// in the header. Too many rows do not compile; too few leave a blank row that pairs an empty text
// with the first value.
constexpr std::array<std::pair<SoundName, std::string_view>, kSoundNameCount> kSoundNames{{
    {SoundName::VeriduviDrop, "VeriduviDrop"},
    {SoundName::TypingFast, "TypingFast"},
    {SoundName::TypingNormal, "TypingNormal"},
    {SoundName::UIError, "UIError"},
    {SoundName::DeraravuVuccess, "DeraravuVuccess"},
    {SoundName::CashRegister, "CashRegister"},
    {SoundName::POPMouth1, "POPMouth1"},
    {SoundName::POPMouth2, "POPMouth2"},
    {SoundName::UIClickTap, "UIClickTap"},
    {SoundName::UIClickTap2, "UIClickTap2"},
    {SoundName::CoinBonus, "CoinBonus"},
    {SoundName::CoinNormal, "CoinNormal"},
    {SoundName::casino_bigwin, "casino_bigwin"},
    {SoundName::casino_start, "casino_start"},
    {SoundName::casino_win, "casino_win"},
    {SoundName::specialevent_dealcards, "specialevent_dealcards"},
    {SoundName::specialevent_pickcard, "specialevent_pickcard"},
    {SoundName::specialevent_negativeEffect, "specialevent_negativeEffect"},
    {SoundName::drone_dropbox, "drone_dropbox"},
    {SoundName::drone_loop, "drone_loop"},
    {SoundName::drone_openbox, "drone_openbox"},
    {SoundName::fanfare1, "fanfare1"},
    {SoundName::fanfare1_alt, "fanfare1_alt"},
    {SoundName::fanfare2, "fanfare2"},
    {SoundName::fanfare2_alt, "fanfare2_alt"},
    {SoundName::phoneback, "phoneback"},
    {SoundName::phoneforward, "phoneforward"},
    {SoundName::bonusTapLoop, "bonusTapLoop"},
    {SoundName::talkingSounds_1, "talkingSounds_1"},
    {SoundName::talkingSounds_2, "talkingSounds_2"},
    {SoundName::talkingSounds_3, "talkingSounds_3"},
    {SoundName::talkingSounds_4, "talkingSounds_4"},
    {SoundName::talkingSounds_5, "talkingSounds_5"},
    {SoundName::talkingSounds_6, "talkingSounds_6"},
    {SoundName::switchLocations, "switchLocations"},
    {SoundName::newMail, "newMail"},
    {SoundName::openMail, "openMail"},
    {SoundName::alertBadge, "alertBadge"},
    {SoundName::CameraFocusShoot, "CameraFocusShoot"},
    {SoundName::CameraBeep, "CameraBeep"},
    {SoundName::Era2DroneLoop, "Era2DroneLoop"},
    {SoundName::Era2DroneTap, "Era2DroneTap"},
    {SoundName::TimeTravelPart1, "TimeTravelPart1"},
    {SoundName::TimeTravelPart2, "TimeTravelPart2"},
    {SoundName::Era3DroneLoop, "Era3DroneLoop"},
    {SoundName::Era3DroneTap, "Era3DroneTap"},
    {SoundName::PowerDown, "PowerDown"},
}};

// A song longer than this plays at most twice in a row.
constexpr double kLongSongSecs = 110;
// The loop watch: a pass counts this long before the clip's end, and the latches clear under the second mark.
constexpr double kWillLoopBeforeEnd = 3, kLoopedBelow = 5;
// With DebugQuickTest on, both the tail of the song that is played and the silent gap after it
// last this long.
constexpr float kQuickTestSecs = 8;

// The sound bank: one baked clip per group, every group levelled alike by the baker. The Era4 drone groups have no
// SoundName; they are played by the era's name.
struct BankEntry {
  // The group has to match the text in kSoundNames, or the name built by GetEraSoundString, letter
  // for letter. A mismatch still compiles, but the effect then gets no group from this table.
  std::string_view group, file;
};
constexpr BankEntry kBank[] = {
    {"CashRegister", "coins/CashRegister.ogg"},
    {"CoinBonus", "coins/CoinBonus.ogg"},
    {"CoinNormal", "coins/CoinNormal.ogg"},
    {"DeraravuVuccess", "coins/DeraravuVuccess.ogg"},
    {"VeriduviDrop", "coins/VeriduviDrop.ogg"},
    {"Era2DroneLoop", "drone/Era2DroneLoop.ogg"},
    {"Era2DroneTap", "drone/Era2DroneTap.ogg"},
    {"Era3DroneLoop", "drone/Era3DroneLoop.ogg"},
    {"Era3DroneTap", "drone/Era3DroneTap.ogg"},
    {"Era4DroneLoop", "drone/Era4DroneLoop.ogg"},
    {"Era4DroneTap", "drone/Era4DroneTap.ogg"},
    {"drone_dropbox", "drone/drone_dropbox.ogg"},
    {"drone_loop", "drone/drone_loop.ogg"},
    {"drone_openbox", "drone/drone_openbox.ogg"},
    {"TimeTravelPart1", "events/TimeTravelPart1.ogg"},
    {"TimeTravelPart2", "events/TimeTravelPart2.ogg"},
    {"bonusTapLoop", "events/bonusTapLoop.ogg"},
    {"casino_bigwin", "events/casino_bigwin.ogg"},
    {"casino_start", "events/casino_start.ogg"},
    {"casino_win", "events/casino_win.ogg"},
    {"fanfare1", "events/fanfare1.ogg"},
    {"fanfare1_alt", "events/fanfare1_alt.ogg"},
    {"fanfare2", "events/fanfare2.ogg"},
    {"fanfare2_alt", "events/fanfare2_alt.ogg"},
    {"newMail", "events/newMail.ogg"},
    {"openMail", "events/openMail.ogg"},
    {"specialevent_dealcards", "events/specialevent_dealcards.ogg"},
    {"specialevent_negativeEffect", "events/specialevent_negativeEffect.ogg"},
    {"specialevent_pickcard", "events/specialevent_pickcard.ogg"},
    {"talkingSounds_1", "talk/talkingSounds_1.ogg"},
    {"talkingSounds_2", "talk/talkingSounds_2.ogg"},
    {"talkingSounds_3", "talk/talkingSounds_3.ogg"},
    {"talkingSounds_4", "talk/talkingSounds_4.ogg"},
    {"talkingSounds_5", "talk/talkingSounds_5.ogg"},
    {"talkingSounds_6", "talk/talkingSounds_6.ogg"},
    {"TypingFast", "typing/TypingFast.ogg"},
    {"TypingNormal", "typing/TypingNormal.ogg"},
    {"CameraBeep", "ui/CameraBeep.ogg"},
    {"CameraFocusShoot", "ui/CameraFocusShoot.ogg"},
    {"POPMouth1", "ui/POPMouth1.ogg"},
    {"POPMouth2", "ui/POPMouth2.ogg"},
    {"PowerDown", "ui/PowerDown.ogg"},
    {"UIClickTap", "ui/UIClickTap.ogg"},
    {"UIClickTap2", "ui/UIClickTap2.ogg"},
    {"UIError", "ui/UIError.ogg"},
    {"alertBadge", "ui/alertBadge.ogg"},
    {"phoneback", "ui/phoneback.ogg"},
    {"phoneforward", "ui/phoneforward.ogg"},
    {"switchLocations", "ui/switchLocations.ogg"},
};

// The room beds are levelled like the effects; this keeps them well under the music.
constexpr float kAmbienceVolume = 0.35f;

// Every era's fifth room is the Arcade, which they share.
constexpr const char* kArcadeAmbience = "ambience/Amb_RI_S01_Room_1.ogg";

// The four rooms of a later era, named after their backdrops, then the Arcade.
std::vector<std::string> EraAmbience(int era) {
  // Era 2 gives Amb_RI_Era2_Room_0 to Amb_RI_Era2_Room_3 and then the Arcade. That makes five
  // clips, so room 1 finds Room_0 and room 5 finds the Arcade.
  std::vector<std::string> clips;
  clips.reserve(5);
  for (int room = 0; room < 4; ++room) clips.push_back(Format("ambience/Amb_RI_Era{0}_Room_{1}.ogg", era, room));
  clips.emplace_back(kArcadeAmbience);
  return clips;
}

}  // namespace

std::span<const std::pair<SoundName, std::string_view>> EnumTable<SoundName>::Entries() { return kSoundNames; }

// The ambience lists are in room order, because StartAmbient reads entry room - 1: room 3 of the
// first era plays "Amb_Room2-Downtown". The song lists play in the order given here and then wrap.
SoundManager::SoundManager()
    : Era1Clips{"../music/modern/ModernTheme1.ogg", "../music/eras/Era1_RainyWindow.ogg"},
      Era2Clips{"../music/eras/Era2_CampfireFlute.ogg", "../music/eras/Era2_MammothTrail.ogg"},
      Era3Clips{"../music/eras/Era3_NeonTransit.ogg", "../music/eras/Era3_OrbitalGarden.ogg"},
      Era4Clips{"../music/eras/Era4_TavernHearth.ogg", "../music/eras/Era4_KeepAtDusk.ogg"},
      Era1AmbientClips{"ambience/Amb_Room0-Rundown.ogg", "ambience/Amb_Room1-Nicer.ogg",
                       "ambience/Amb_Room2-Downtown.ogg", "ambience/Amb_Room3-Private-island.ogg", kArcadeAmbience},
      Era2AmbientClips(EraAmbience(2)),
      Era3AmbientClips(EraAmbience(3)),
      Era4AmbientClips(EraAmbience(4)),
      PhoneClip("../music/phone/On the phone_loop.ogg") {}

// A group that already exists is left alone, so a second call adds nothing. Without an AudioSystem
// in the scene no group is registered, and since only Setup calls this, the audio system has to be
// there first.
void SoundManager::RegisterBank() {
  AudioSystem* audio = Audio();
  if (!audio) return;
  for (const BankEntry& entry : kBank)
    if (!audio->HasGroup(std::string(entry.group)))
      audio->AddGroup(std::string(entry.group), {{std::string(entry.file)}, 1});
}

SoundManager& SoundManager::AddTo(Node& parent) {
  Node& node = parent.AddChild("Sound");
  SoundManager& manager = node.Add<SoundManager>();
  // The three handles are empty until these lines run, so code that runs while the component is
  // being added cannot count on them.
  manager.MusicMain = &node.AddChild("MusicMain").Add<AudioSource>(0);
  manager.MusicPhone = &node.AddChild("MusicPhone").Add<AudioSource>(1);
  manager.SoundAmbient = &node.AddChild("SoundAmbient").Add<AudioSource>(2);
  // StartAmbient never touches the volume, so this one call sets the level for every room.
  manager.SoundAmbient->SetVolume(kAmbienceVolume);
  return manager;
}
SoundManager::~SoundManager() = default;

// Looked up afresh on each call, so the answer follows the current scene. It is null without a
// scene or an audio system, and callers have to test it.
AudioSystem* SoundManager::Audio() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AudioSystem>() : nullptr;
}

bool SoundManager::SoundEnabled() {
  SoundManager* sm = InstanceIfAny();
  return !sm || sm->isSoundEnabled;
}

bool SoundManager::MusicEnabled() {
  SoundManager* sm = InstanceIfAny();
  return !sm || sm->isMusicEnabled;
}

void SoundManager::LoadSwitches() {
  if (SoundManager* sm = InstanceIfAny()) {
    // Any saved value other than 1, including the default 0, counts as on. Only the flags change
    // here; muting the effects and starting the streams is left to Start and the toggles.
    sm->isSoundEnabled = MySettings::Load(SaveKeys::SoundMuted, 0) != 1;
    sm->isMusicEnabled = MySettings::Load(SaveKeys::MusicMuted, 0) != 1;
  }
}

GameEra SoundManager::CurrentEra() {
  SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::Modern;
}

// ---- Effects ----

void SoundManager::PlaySound(SoundName snd, float volume, float pitch) {
  PlaySound(std::string_view(EnumName(snd)), volume, pitch);
}

// The switch is tested once for each play. StopSound has no such test, so a loop that began before
// the sound was switched off can still be stopped.
void SoundManager::PlaySound(std::string_view snd, float volume, float pitch) {
  if (!SoundEnabled()) return;
  if (AudioSystem* audio = Audio()) audio->Play(std::string(snd), volume, pitch);
}

void SoundManager::StopSound(SoundName snd) { StopSound(std::string_view(EnumName(snd))); }

void SoundManager::StopSound(std::string_view snd) {
  if (AudioSystem* audio = Audio()) audio->Stop(std::string(snd));
}

void SoundManager::FadeStopSound(SoundName snd) {
  if (AudioSystem* audio = Audio()) audio->FadeStop(EnumName(snd), 0.5f);
}

// Only the two drone sounds change with the era: in an era numbered 2, drone_loop becomes
// "Era2DroneLoop" and drone_dropbox becomes "Era2DroneTap". Everything else, drone_openbox
// included, keeps its own name. A further era needs both drone groups in the bank.
std::string SoundManager::GetEraSoundString(SoundName snd) {
  const int era = static_cast<int>(CurrentEra());
  if (era != static_cast<int>(GameEra::Modern)) {
    if (snd == SoundName::drone_dropbox) return Format("Era{0}DroneTap", era);
    if (snd == SoundName::drone_loop) return Format("Era{0}DroneLoop", era);
  }
  return EnumName(snd);
}

void SoundManager::PlayEraSound(SoundName snd, float volume, float pitch) {
  // The view points into a temporary string that lives until the end of this statement. Keeping
  // the view in a variable first would leave it dangling.
  PlaySound(std::string_view(GetEraSoundString(snd)), volume, pitch);
}

void SoundManager::StopEraSound(SoundName snd) { StopSound(std::string_view(GetEraSoundString(snd))); }

void SoundManager::PauseAll(bool bPause) {
  SoundManager* sm = Instance();
  AudioSystem* audio = Audio();
  if (bPause) {
    if (sm) {
      for (AudioSource* source : {sm->MusicMain.get(), sm->MusicPhone.get(), sm->SoundAmbient.get()})
        if (source) source->Pause();
    }
    if (audio) audio->SetMuted(true);
    return;
  }
  // Resuming respects the switch: effects stay muted if the player has sound off, or after MuteAll
  // has cleared it.
  if (audio) audio->SetMuted(!SoundEnabled());
  if (!sm) return;
  // Music resumes by the same path as closing the phone, so _phoneOpen is cleared, the phone tune
  // pauses, and a silent gap in progress is not cut short.
  sm->OnClosePhone();
  if (sm->isSoundEnabled && sm->SoundAmbient) sm->SoundAmbient->UnPause();
}

void SoundManager::MuteAll() {
  // Both flags are cleared but nothing is saved, so the player's stored choice survives and
  // LoadSwitches brings it back. Until then PauseAll(false) restarts neither music nor ambience.
  if (SoundManager* sm = Instance()) sm->isSoundEnabled = sm->isMusicEnabled = false;
  PauseAll(true);
}

void SoundManager::MuteMusicAndAmbientTemporarily() {
  SoundManager* sm = Instance();
  if (!sm) return;
  // The song pauses only when the quarter-second fade is done, while the ambience stops at once.
  // MuteMusicAndAmbientReset undoes both.
  if (sm->MusicMain) sm->FadeOut(*sm->MusicMain, 0.25f, true);
  if (sm->SoundAmbient) sm->SoundAmbient->Pause();
}

void SoundManager::MuteMusicAndAmbientReset() {
  SoundManager* sm = Instance();
  if (!sm) return;
  sm->OnClosePhone();
  if (sm->isSoundEnabled && sm->SoundAmbient) sm->SoundAmbient->UnPause();
}

// ---- Life cycle ----

void SoundManager::Setup() {
  Singleton::Setup();
  uint64_t seed = 17;
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) seed = host->platform().clock().RandomSeed();
  _rng.seed(static_cast<std::mt19937::result_type>(seed ^ 0x50a7d));
  // LoadSwitches finds the manager through the singleton and not through this, so it comes after
  // Singleton::Setup.
  LoadSwitches();
  RegisterBank();
  EnableSteps();
}

void SoundManager::Start() {
  if (AudioSystem* audio = Audio()) audio->SetMuted(!isSoundEnabled);
  // This fills SongClips and AmbientClips, which are empty until now, so it has to precede the two
  // calls below. Passing true leaves the ambience to the last line.
  OnEraChange(true);
  if (isMusicEnabled) StartNextSong();
  if (isSoundEnabled) StartAmbient();
}

float SoundManager::RandomRange(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }

// The upper bound is excluded, so (1, 3) gives 1 or 2. An empty or reversed range returns lo,
// because the standard distribution requires its lower bound not to exceed the upper.
int SoundManager::RandomInt(int lo, int hiExclusive) {
  return hiExclusive <= lo ? lo : std::uniform_int_distribution<int>(lo, hiExclusive - 1)(_rng);
}

// ---- Eras and rooms ----

void SoundManager::OnEraChange(bool bStartup) {
  // An era outside these four keeps the lists already loaded.
  switch (CurrentEra()) {
    case GameEra::Modern:
      SongClips = Era1Clips, AmbientClips = Era1AmbientClips;
      break;
    case GameEra::Prehistoric:
      SongClips = Era2Clips, AmbientClips = Era2AmbientClips;
      break;
    case GameEra::Futuretopia:
      SongClips = Era3Clips, AmbientClips = Era3AmbientClips;
      break;
    case GameEra::Fantasy:
      SongClips = Era4Clips, AmbientClips = Era4AmbientClips;
      break;
    default:
      break;
  }
  // The old era's song may still be playing or paused. Clearing this flag makes OnClosePhone start
  // a song from the new list instead of resuming the old one.
  _bMusicFirstStartedYet = false;
  _iCurrentSong = 0;
  if (isSoundEnabled && !bStartup) OnRoomChange();
}

void SoundManager::OnEraChangeAnimationComplete() {
  if (isMusicEnabled) StartNextSong();
}

// The room is read from CurrentRoom, so SetCurrentRoom has to be called first.
void SoundManager::OnRoomChange() {
  if (isSoundEnabled) StartAmbient();
}

void SoundManager::StartAmbient() {
  if (!SoundAmbient) return;
  const int room = CurrentRoom();
  // Rooms count from 1. With five clips, rooms 1 to 5 pass, while 0 or 6 is logged and pauses the
  // ambience.
  if (room < 1 || static_cast<int>(AmbientClips.size()) < room) {
    D::LogW(Format("[SoundManager] Room#{0} > AmbientClips, Pausing Ambient", room));
    SoundAmbient->Pause();
    return;
  }
  const std::string& clip = AmbientClips[static_cast<size_t>(room - 1)];
  // Entering a room with the same clip does not restart it, so the shared Arcade bed runs on
  // across an era change.
  if (clip != SoundAmbient->clip()) {
    SoundAmbient->SetClip(clip);
    SoundAmbient->SetLoop(true);
    SoundAmbient->Play();
  }
  // Covers a clip that was kept but is paused, as after the sound was switched off and on again.
  if (!SoundAmbient->isPlaying()) SoundAmbient->Play();
}

// ---- Phone ----

void SoundManager::OnOpenPhone() {
  _phoneOpen = true;
  if (MusicMain) MusicMain->Pause();
  if (isMusicEnabled && MusicPhone) {
    // The clip has to be set before FadeIn, which picks the target volume from the clip's name;
    // with no clip it would aim for 0.5 instead of 0.3.
    if (MusicPhone->clip().empty()) {
      MusicPhone->SetClip(PhoneClip);
      MusicPhone->SetLoop(true);
    }
    FadeIn(*MusicPhone, 0.5f);
    MusicPhone->UnPause();
  }
}

void SoundManager::OnClosePhone() {
  _phoneOpen = false;
  if (MusicPhone) MusicPhone->Pause();
  // During a silent gap the song stays off; Step takes up the timer again now that _phoneOpen is
  // false, and starts the next song when it runs out.
  if (!isMusicEnabled || _bSilenceTimerRunning || !MusicMain) return;
  if (!_bMusicFirstStartedYet) {
    StartNextSong();
  } else {
    FadeIn(*MusicMain, 0.5f);
    MusicMain->UnPause();
  }
}

// ---- Switches ----

void SoundManager::MusicToggle() {
  isMusicEnabled = !isMusicEnabled;
  MySettings::Save(SaveKeys::MusicMuted, isMusicEnabled ? 0 : 1);
  // Only the phone tune reacts at once. MusicMain is not touched here; it is resumed by
  // OnClosePhone.
  if (!MusicPhone) return;
  if (isMusicEnabled) {
    // Ends a silent gap early: with 12 of 30 seconds gone, the next Step that counts finds the
    // timer above 0 and starts a song.
    _fSilenceTime = 0;
    if (MusicPhone->clip().empty()) {
      MusicPhone->SetClip(PhoneClip);
      MusicPhone->SetLoop(true);
    }
    FadeIn(*MusicPhone, 0.25f);
    MusicPhone->UnPause();
  } else {
    FadeOut(*MusicPhone, 0.25f, true);
  }
}

void SoundManager::SoundToggle() {
  AudioSystem* audio = Audio();
  // The audio system's mute state decides, not the flag, and the flag then follows it. Without an
  // audio system the flag is simply flipped: on gives muted = true, so it ends up off.
  const bool muted = audio ? !audio->muted() : isSoundEnabled;
  if (audio) audio->SetMuted(muted);
  isSoundEnabled = !muted;
  MySettings::Save(SaveKeys::SoundMuted, isSoundEnabled ? 0 : 1);
  if (!SoundAmbient) return;
  if (!isSoundEnabled) {
    SoundAmbient->Pause();
    return;
  }
  // The ambience kept the clip of the room it last played; the room or era may have changed since.
  StartAmbient();
}

// ---- Playlist ----

void SoundManager::StartNextSong() {
  if (!MusicMain || SongClips.empty()) return;
  // The index may be stale after the list was swapped, and an out-of-range one starts over at the
  // first song.
  if (_iCurrentSong < 0 || _iCurrentSong >= static_cast<int>(SongClips.size())) _iCurrentSong = 0;
  const std::string clip = SongClips[static_cast<size_t>(_iCurrentSong)];
  _bMusicFirstStartedYet = true;
  _iCurrentSong = (_iCurrentSong + 1) % static_cast<int>(SongClips.size());
  MusicMain->SetClip(clip);
  // The length belongs to the clip just set, so this has to follow SetClip. With loops from 1 to 3
  // and an excluded upper bound, a 150-second song plays 1 or 2 times and a 90-second one 1 to 3
  // times.
  const int extra = MusicMain->length() <= kLongSongSecs ? 1 : 0;
  _iLoopTotal = DebugQuickTest ? 1 : RandomInt(_iLoopsMin, _iLoopsMax + extra);
  _iCurrentLoops = 0;
  if (DebugVerbose) D::Log(Format("[SoundManager] Playing song {0} for {1} loops", clip, _iLoopTotal));
  MusicMain->SetLoop(true);
  MusicMain->Play();
  if (DebugQuickTest) MusicMain->SetTime(std::max(0.0, MusicMain->length() - kQuickTestSecs));
  // A song can also be started from outside the timer, by an era change for instance. A gap still
  // marked as running would keep Step from watching this song.
  _bSilenceTimerRunning = false;
  _bOnWillLoopTriggered = false;
  _bOnSongStartedTriggered = true;
  MusicMain->SetVolume(0);
  Tween(*MusicMain).Volume(_MusicVolume, 1).Ease(Ease::Linear);
}

// Running tweens on the source are killed first, so that two fades do not fight over the volume.
// The fade starts from zero even if the source was audible.
void SoundManager::FadeIn(AudioSource& aSource, float time) {
  scene().tweens().KillTarget(aSource);
  aSource.SetVolume(0);
  // The phone tune is known by its clip's name, "On the phone_loop".
  const bool phoneTune = aSource.clip().find("On the phone_loop") != std::string::npos;
  const float to = phoneTune ? _VolumeOnPhone : _MusicVolume;
  Tween(aSource).Volume(to, time).Ease(Ease::Linear);
}

void SoundManager::FadeOut(AudioSource& aSource, float time, bool bPause) {
  scene().tweens().KillTarget(aSource);
  // The fade starts from the current volume. The callback holds a handle and tests it, because the
  // source may be gone by the time the fade ends.
  TweenBuilder fade = Tween(aSource).Volume(0, time).Ease(Ease::Linear);
  if (bPause)
    fade.OnComplete([source = Handle<AudioSource>(aSource)] {
      if (source) source->Pause();
    });
}

void SoundManager::StartSilence(float seconds) {
  _bSilenceTimerRunning = true;
  _fTimer = 0;
  _fSilenceTime = seconds;
}

// Called once for each pass, three seconds before the clip's end. MusicMain is used untested here;
// Step has checked it.
void SoundManager::OnWillLoop() {
  _bOnWillLoopTriggered = true;
  ++_iCurrentLoops;
  if (_iCurrentLoops < _iLoopTotal) return;
  // With looping off the clip runs out by itself, just as the three-second fade ends, so no pause
  // is asked for.
  MusicMain->SetLoop(false);
  FadeOut(*MusicMain, 3, false);
  // The gap is counted from here and not from the song's end. If a 120-second song gets a gap of
  // 25, the timer starts at 117 and the next song comes about 22 seconds after the last note.
  StartSilence(DebugQuickTest ? kQuickTestSecs : RandomRange(_fSilenceSecsMin, _fSilenceSecsMax));
}

// Clearing the latch lets the next pass be counted.
void SoundManager::OnSongLooped() {
  _bOnWillLoopTriggered = false;
  _bOnSongStartedTriggered = false;
  if (DebugQuickTest && MusicMain && MusicMain->isPlaying())
    MusicMain->SetTime(std::max(0.0, MusicMain->length() - kQuickTestSecs));
}

void SoundManager::OnSilenceComplete() {
  _bSilenceTimerRunning = false;
  StartNextSong();
}

void SoundManager::ApplySkipToEnd() {
  SkipToEnd = false;
  if (_bSilenceTimerRunning) {
    // With the timer at 12, the gap now ends at 17.
    _fSilenceTime = _fTimer + 5;
    D::Log("DEBUG: Silence timer shortened to 5 seconds.");
  } else if (MusicMain && MusicMain->isPlaying()) {
    // Five seconds is ahead of the three-second mark, so OnWillLoop still fires and counts the
    // pass. If passes remain, the song loops once more.
    MusicMain->SetTime(std::max(0.0, MusicMain->length() - 5));
    D::Log("DEBUG: Skipping to last 5 seconds of song.");
  }
}

void SoundManager::Step(float dt) {
  // With music off or the phone open everything below stands still, the silence timer and a
  // pending SkipToEnd included.
  if (!isMusicEnabled || _phoneOpen || !MusicMain) return;
  if (SkipToEnd) ApplySkipToEnd();
  if (_bSilenceTimerRunning) {
    _fTimer += dt;
    if (_fTimer > _fSilenceTime) OnSilenceComplete();
    return;
  }
  if (!MusicMain->isPlaying()) return;
  const double at = MusicMain->time();
  // The latch keeps this to one call a pass. Without it each frame of the last three seconds would
  // count as another pass and use up _iLoopTotal at once.
  if (!_bOnWillLoopTriggered && at > MusicMain->length() - kWillLoopBeforeEnd) {
    OnWillLoop();
  } else if (_bOnWillLoopTriggered && at < kLoopedBelow) {
    OnSongLooped();
  }
}

}  // namespace gh
