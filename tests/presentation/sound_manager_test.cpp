/*
 * Drives a SoundManager inside a small scene and checks which song, ambience or effect comes out,
 * as seen in the manager's sources, the audio system's list of played groups and the recording
 * device. Most tests begin with Start, which puts settings, clip tables and file lengths in place
 * before the scene starts, then call the manager and let time pass with Run. The era is shared
 * state in the current save store, so a test sets it before it asks for an era's sound. Two tests
 * compare names with files in the source tree instead, and NamedInCode collects the effect names
 * written out in the sources for one of them.
 */
#include "presentation/sound_manager.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/audio_system.h"
#include "engine/ui/button.h"
#include "presentation/custom_ui_play_sound.h"
#include "presentation/presentation_fixture.h"

namespace gh {
namespace {

class SoundManagerTest : public test::PresentationScene {
 protected:
  // A manager with two songs of the era and an ambience for two rooms.
  SoundManager& Start(bool music = true, bool sound = true) {
    // Must come first: `device` is null until the services exist, and its lengths are set below.
    AddServices();
    // The keys store mutes, so the flags are turned round: music = true is saved as 0.
    MySettings::Save(SaveKeys::MusicMuted, music ? 0 : 1);
    MySettings::Save(SaveKeys::SoundMuted, sound ? 0 : 1);
    SoundManager& sm = SoundManager::AddTo(scene.root());
    // These short tables replace the shipped ones before start-up, so a test can expect a clip by
    // name.
    sm.Era1Clips = {"songA.ogg", "songB.ogg"};
    sm.Era3Clips = {"future.ogg"};
    sm.Era1AmbientClips = {"room1.ogg", "room2.ogg"};
    sm.PhoneClip = "phone.ogg";
    // The device matches the end of the file path, so bare clip names will do. A clip not listed
    // here, such as an ambience, is 2 s long.
    device->lengths = {{"songA.ogg", 20}, {"songB.ogg", 20}, {"phone.ogg", 16}};
    scene.StartUp();
    // A frame of zero length runs the scene once without using up any of the song's time.
    scene.Frame(0);
    return sm;
  }
};

TEST_F(SoundManagerTest, ASongUpTo110SecondsMayPlayThreeTimesALongerOneTwiceAtMost) {
  SoundManager& sm = Start();
  for (auto [length, most] : {std::pair{110.0, 3}, std::pair{110.1, 2}}) {
    // std::to_string writes six decimals, so the names are song110.000000.ogg and
    // song110.100000.ogg and each length gets its own entry.
    const std::string song = "song" + std::to_string(length) + ".ogg";
    device->lengths[song] = length;
    sm.SongClips = {song};
    // Both start outside the expected range of 1 to 3, so the first draw replaces them.
    int highest = 0, lowest = 9;
    // The number of plays is drawn at each start; 200 draws make it very unlikely that an end of
    // the range is missed.
    for (int i = 0; i < 200; ++i) {
      sm.StartNextSong();
      highest = std::max(highest, sm._iLoopTotal);
      lowest = std::min(lowest, sm._iLoopTotal);
    }
    EXPECT_EQ(highest, most) << length;
    EXPECT_EQ(lowest, 1) << length;
  }
}

TEST_F(SoundManagerTest, TheSongPlaysItsDrawnTimesFadesIntoAGapAndTheNextSongFollows) {
  SoundManager& sm = Start();
  ASSERT_EQ(sm.MusicMain->clip(), "songA.ogg");
  const int plays = sm._iLoopTotal;
  // Stops 2.5 s before the end of the last play: with two plays of 20 s that is 37.5 s. The gap
  // timer must already run by then, while the song is still fading.
  Run(20.f * static_cast<float>(plays) - 2.5f);
  EXPECT_EQ(sm._iCurrentLoops, plays);
  EXPECT_FALSE(sm.MusicMain->loop());
  ASSERT_TRUE(sm._bSilenceTimerRunning);
  EXPECT_GE(sm._fSilenceTime, 20);
  EXPECT_LE(sm._fSilenceTime, 40);
  // From 2.5 s before the end to 0.5 s after it, so the fade is over.
  Run(3);
  EXPECT_NEAR(sm.MusicMain->volume(), 0, 0.01);
  Run(sm._fSilenceTime);
  EXPECT_FALSE(sm._bSilenceTimerRunning);
  EXPECT_EQ(sm.MusicMain->clip(), "songB.ogg");
  EXPECT_TRUE(sm.MusicMain->isPlaying());
}

TEST_F(SoundManagerTest, WithMusicOffThePhoneIsQuietTheSongStaysAndTheGapWaits) {
  SoundManager& sm = Start(false);
  EXPECT_FALSE(sm.MusicMain->isPlaying());
  // A gap of 1 s is set by hand. The 3 s run below would use it up three times over, so a timer
  // still running shows that the gap waits.
  sm._bSilenceTimerRunning = true;
  sm._fSilenceTime = 1;
  sm.OnOpenPhone();
  EXPECT_FALSE(sm.MusicPhone->isPlaying());
  sm.OnClosePhone();
  Run(3);
  EXPECT_TRUE(sm._bSilenceTimerRunning);
  EXPECT_FALSE(sm.MusicMain->isPlaying());

  // Turned on inside the phone: the phone tune at once, the next song on the first frame after the phone closes.
  sm.OnOpenPhone();
  sm.MusicToggle();
  EXPECT_TRUE(sm.MusicPhone->isPlaying());
  // The fallback is 1, so a 0 can only be the value that the toggle saved.
  EXPECT_EQ(MySettings::Load(SaveKeys::MusicMuted, 1), 0);
  // Longer than the 1 s gap still pending, yet the main song must stay silent while the phone is
  // open.
  Run(2);
  EXPECT_FALSE(sm.MusicMain->isPlaying());
  sm.OnClosePhone();
  EXPECT_FALSE(sm.MusicPhone->isPlaying());
  scene.Frame(1.f / 60);
  EXPECT_TRUE(sm.MusicMain->isPlaying());
}

TEST_F(SoundManagerTest, DroneSoundsTakeTheEraName) {
  Start();
  struct Case {
    GameEra era;
    SoundName sound;
    const char* group;
  };
  // Modern keeps the plain name, while Futuretopia turns drone_dropbox into Era3DroneTap. The last
  // row shows that drone_openbox keeps its name even in an era that renames other drone sounds.
  for (const Case& c : {Case{GameEra::Modern, SoundName::drone_dropbox, "drone_dropbox"},
                        Case{GameEra::Prehistoric, SoundName::drone_loop, "Era2DroneLoop"},
                        Case{GameEra::Futuretopia, SoundName::drone_dropbox, "Era3DroneTap"},
                        Case{GameEra::Fantasy, SoundName::drone_loop, "Era4DroneLoop"},
                        Case{GameEra::Fantasy, SoundName::drone_openbox, "drone_openbox"}}) {
    SaveStore::Current()->currentEra = c.era;
    EXPECT_EQ(SoundManager::GetEraSoundString(c.sound), c.group);
  }
  SaveStore::Current()->currentEra = GameEra::Futuretopia;
  // Taking the list empties it, so only the sound asked for next is compared.
  audio->TakePlayed();
  SoundManager::PlayEraSound(SoundName::drone_dropbox);
  EXPECT_EQ(audio->TakePlayed(), std::vector<std::string>{"Era3DroneTap"});
}

TEST_F(SoundManagerTest, SoundOffDropsEffectsForGoodButStillStopsThem) {
  SoundManager& sm = Start();
  SoundManager::PlaySound(SoundName::drone_loop);
  ASSERT_TRUE(audio->IsPlaying("drone_loop"));
  sm.SoundToggle();
  EXPECT_FALSE(sm.isSoundEnabled);
  EXPECT_TRUE(device->effects_muted);
  EXPECT_EQ(MySettings::Load(SaveKeys::SoundMuted, 0), 1);
  SoundManager::StopSound(SoundName::drone_loop);
  EXPECT_FALSE(audio->IsPlaying("drone_loop"));
  audio->TakePlayed();
  // Asked for while sound is off. Nothing may follow once it is on again, so the request is
  // dropped and not held back.
  SoundManager::PlaySound(SoundName::CoinNormal);
  sm.SoundToggle();
  Run(0.5f);
  EXPECT_TRUE(audio->TakePlayed().empty());
}

TEST_F(SoundManagerTest, TurningSoundOnStartsTheAmbienceOfTheRoomNowOnShow) {
  SoundManager& sm = Start();
  EXPECT_EQ(sm.SoundAmbient->clip(), "room1.ogg");
  sm.SoundToggle();
  EXPECT_FALSE(sm.SoundAmbient->isPlaying());
  // Rooms count from 1 and the table from 0: room 2 plays entry 1. The change is made while sound
  // is off, so the toggle has to look up the room again.
  sm.SetCurrentRoom(2);
  sm.SoundToggle();
  EXPECT_EQ(sm.SoundAmbient->clip(), "room2.ogg");
  EXPECT_TRUE(sm.SoundAmbient->isPlaying());

  // A room beyond the table pauses the ambience and says so.
  sm.SetCurrentRoom(3);
  sm.OnRoomChange();
  EXPECT_FALSE(sm.SoundAmbient->isPlaying());
  // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
  ASSERT_FALSE(journal.warnings.empty());
  EXPECT_NE(journal.warnings.back().find("[SoundManager] Room#3 > AmbientClips, Pausing Ambient"), std::string::npos);
}

TEST_F(SoundManagerTest, AnEraChangeRestartsThePlaylistWithoutCuttingTheSong) {
  SoundManager& sm = Start();
  SaveStore::Current()->currentEra = GameEra::Futuretopia;
  sm.OnEraChange(false);
  EXPECT_EQ(sm.MusicMain->clip(), "songA.ogg");
  EXPECT_TRUE(sm.MusicMain->isPlaying());
  // Only now does the new era's song replace the old one; OnEraChange alone left songA playing.
  sm.OnEraChangeAnimationComplete();
  EXPECT_EQ(sm.MusicMain->clip(), "future.ogg");
  SaveStore::Current()->currentEra = GameEra::none;  // keeps the tables
  sm.OnEraChange(true);
  EXPECT_EQ(sm.SongClips, std::vector<std::string>{"future.ogg"});
}

// The effect names that the code writes out: the literals (and the file's own k-constants) passed to the calls that
// play or stop an effect by name.
std::set<std::string> NamedInCode(const std::string& code) {
  // The arguments may hold no `{` or `;` and the closing bracket must be followed by `;` or `:`,
  // so a definition such as `void Sound(const char* name) {` is not taken for a call.
  static const std::regex kCall(R"re(\b(?:PlaySound|StopSound|FadeStopSound|Sound)\(([^;{]*?)\)\s*[;:])re");
  // Group 1 is the text of a literal, group 2 a constant's name. A literal is consumed whole, so a
  // k-word inside quotes is not read as a constant.
  static const std::regex kWord(R"re("([^"]*)"|\b(k[A-Z]\w*)\b)re");
  std::set<std::string> names;
  for (auto call = std::sregex_iterator(code.begin(), code.end(), kCall); call != std::sregex_iterator(); ++call) {
    // Kept in a named string because the inner iterator points into it for the whole loop.
    const std::string args = (*call)[1];
    for (auto word = std::sregex_iterator(args.begin(), args.end(), kWord); word != std::sregex_iterator(); ++word) {
      if ((*word)[1].matched) {
        names.insert((*word)[1]);
        continue;
      }
      std::smatch constant;
      // Finds the constant's value in the same text: kTalk is looked up as `kTalk = "..."`. A
      // constant defined elsewhere adds no name.
      if (std::regex_search(code, constant, std::regex("\\b" + (*word)[2].str() + R"re( = "([^"]*)")re")))
        names.insert(constant[1]);
    }
  }
  return names;
}

TEST_F(SoundManagerTest, EveryEffectTheCodeCanAskForIsAGroupBakedFromItsRecipe) {
  const std::filesystem::path root(GLIMMERHOARD_SOURCE_DIR);
  Start();
  std::set<std::string> groups;
  for (const auto& [value, name] : EnumEntries<SoundName>()) {
    groups.emplace(name);
    for (GameEra era : {GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy}) {
      SaveStore::Current()->currentEra = era;
      groups.insert(SoundManager::GetEraSoundString(value));
    }
  }
  // Shows that the era loop really changed the names: this one comes from Fantasy with
  // drone_dropbox.
  EXPECT_TRUE(groups.contains("Era4DroneTap"));
  size_t named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src"))
    if (entry.path().extension() == ".cpp" && entry.path().filename() != "sound_manager.cpp") {
      std::ifstream in(entry.path());
      std::stringstream code;
      code << in.rdbuf();
      for (const std::string& name : NamedInCode(code.str())) {
        groups.insert(name);
        ++named;
      }
    }
  EXPECT_GT(named, 20u);  // the scan still finds the code's effects
  std::map<std::string, int> recipes;
  // Recipes are counted by file name without folder, so the same name in two folders counts 2.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "assets/sounds"))
    if (entry.path().extension() == ".sound") ++recipes[entry.path().stem().string()];
  for (const std::string& group : groups) {
    // A missing name reads as 0 from the map, so this fails for a missing recipe as well as for a
    // double one.
    EXPECT_EQ(recipes[group], 1) << group;
    const SoundGroup* bank = audio->Group(group);
    if (!bank) {
      ADD_FAILURE() << "no group " << group;
      continue;
    }
    // The bank lists baked files; with the extension swapped, each must lead back to a recipe.
    for (const std::string& file : bank->files)
      EXPECT_TRUE(std::filesystem::exists((root / "assets/sounds" / file).replace_extension(".sound")))
          << group << " plays " << file;
  }
}

TEST(SoundNames, TheCodeScanReadsLiteralsChoicesAndConstants) {
  // The second line holds a definition whose inner call passes only `name`, which is neither
  // literal nor constant and so adds nothing. The choice on the third line gives both its names.
  const std::string code =
      "constexpr const char* kTalk = \"talkingSounds_3\";\n"
      "void Sound(const char* name) { main->neighbours().PlaySound(name); }\n"
      "  n.PlaySound(big ? \"casino_bigwin\" : \"casino_win\", 0.5f);\n"
      "  neighbours().StopSound(kTalk);\n"
      "  if (x) Sound(\"newMail\");\n";
  EXPECT_EQ(NamedInCode(code), (std::set<std::string>{"casino_bigwin", "casino_win", "newMail", "talkingSounds_3"}));
}

// Clips are named as the baker writes them under sounds/; each must come from a tune or a sound recipe.
TEST_F(SoundManagerTest, EveryEraPlaysBakedSongsAndABedForEachOfItsFiveRooms) {
  const std::filesystem::path assets = std::filesystem::path(GLIMMERHOARD_SOURCE_DIR) / "assets";
  auto source = [&](const std::string& clip) {
    // Normalising resolves any `..` in the clip, so the folder tested below is the one the clip
    // really lies in.
    std::filesystem::path path = (assets / "sounds" / clip).lexically_normal();
    const std::string ext = path.parent_path().string().find("/music") != std::string::npos ? ".abc" : ".sound";
    return std::filesystem::exists(path.replace_extension(ext));
  };
  const SoundManager sm;  // the tables as shipped
  for (const auto* songs : {&sm.Era1Clips, &sm.Era2Clips, &sm.Era3Clips, &sm.Era4Clips}) {
    EXPECT_FALSE(songs->empty());
    for (const std::string& clip : *songs) EXPECT_TRUE(source(clip)) << clip;
  }
  for (const auto* beds : {&sm.Era1AmbientClips, &sm.Era2AmbientClips, &sm.Era3AmbientClips, &sm.Era4AmbientClips}) {
    EXPECT_EQ(beds->size(), 5u);
    for (const std::string& clip : *beds) EXPECT_TRUE(source(clip)) << clip;
  }
  EXPECT_TRUE(source(sm.PhoneClip));
}

TEST_F(SoundManagerTest, AControlSoundPlaysOnItsOwnTriggerOnce) {
  Start();
  Node& node = scene.root().AddChild("Control");
  Button& button = node.Add<Button>();
  auto& press = node.Add<CustomUIPlaySound>(SoundName::UIClickTap2, CustomUIPlaySound::Trigger::OnPress);
  scene.Frame(0);
  audio->TakePlayed();
  press.OnPress(true);
  press.OnPress(true);  // no release between: not again
  press.OnClick();
  press.OnPress(false);
  // One sound for the first press; the repeated press, the click and the release add none.
  EXPECT_EQ(audio->TakePlayed().size(), 1u);
  button.SetEnabled(false);
  // The press was released above, so only the disabled button can keep this one silent.
  press.OnPress(true);
  EXPECT_TRUE(audio->TakePlayed().empty());
  press.trigger = CustomUIPlaySound::Trigger::OnMouseOver;
  button.SetEnabled(true);
  press.OnSelect(true, false);  // a selection by touch is no hover
  press.OnSelect(true, true);
  press.OnHover(true);
  EXPECT_EQ(audio->TakePlayed().size(), 1u);
}

}  // namespace
}  // namespace gh
