// A scene with what the presentation components stand on: a save store in memory, a sound device that records, an
// audio system, and sprite atlases made of nothing but names (their pages are never drawn).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite_library.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/preferences.h"
#include "presentation/atlas_manager.h"

namespace gh::test {

// Remembers the effects and streams the game asked for; a file is as long as `lengths` says (2 s otherwise).
class RecordingDevice : public AudioDevice {
 public:
  int PlayEffect(const std::string& file, float, float) override {
    effects.push_back(file);
    return next_voice++;
  }
  void SetEffectVolume(int, float) override {}
  void StopEffect(int voice) override { stopped.push_back(voice); }
  void SetEffectsMuted(bool muted) override { effects_muted = muted; }
  void StartStream(int stream, const std::string& file, double, bool, float) override { streams[stream] = file; }
  void SetStreamVolume(int, float) override {}
  void StopStream(int stream) override { streams.erase(stream); }
  double Length(const std::string& file) override {
    for (const auto& [name, length] : lengths)
      if (file.ends_with(name)) return length;
    return 2.0;
  }

  std::vector<std::string> effects;
  std::vector<int> stopped;
  std::map<int, std::string> streams;
  std::map<std::string, double> lengths;
  bool effects_muted = false;
  int next_voice = 1;
};

class LogJournal : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override {
    if (level >= LogLevel::Warning) warnings.emplace_back(text);
  }
  std::vector<std::string> warnings;
};

class PresentationScene : public ::testing::Test {
 protected:
  PresentationScene()
      : folder_(std::filesystem::temp_directory_path() / ("gh_presentation_" + std::to_string(::getpid()) + "_" +
                                                          std::to_string(reinterpret_cast<uintptr_t>(this)))),
        store_(std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())),
        save_(store_),
        bind_(scene) {
    std::filesystem::create_directories(folder_ / "atlases");
  }
  ~PresentationScene() override { std::filesystem::remove_all(folder_); }

  // An atlas index whose sprites are the given names, each 10 x 10 units with its pivot in the middle.
  void WriteAtlas(const std::string& atlas, const std::vector<std::string>& names) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const std::string& name : names)
      sprites[name] = {
          {"page", 0},          {"x", 0},           {"y", 0},         {"w", 20}, {"h", 20}, {"unit", "interface"},
          {"pixelsPerUnit", 2}, {"size", {10, 10}}, {"pivot", {5, 5}}};
    nlohmann::json index = {{"atlas", atlas},
                            {"premultiplied", false},
                            {"pages", {{{"file", atlas + "/page-0.png"}, {"width", 64}, {"height", 64}}}},
                            {"sprites", sprites}};
    std::ofstream(folder_ / "atlases" / (atlas + ".json")) << index.dump();
  }

  // The services; call after the atlases are written and before adding what is tested.
  void AddServices() {
    Node& services = scene.root().AddChild("Services");
    auto owned = std::make_unique<RecordingDevice>();
    device = owned.get();
    audio = &services.Add<AudioSystem>(std::move(owned), "sounds", 7);
    services.Add<SpriteLibrary>(folder_.string());
    atlases = &services.AddChild("Atlases").Add<AtlasManager>();
  }

  void Run(float seconds, float step = 1.f / 60) {
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) scene.Frame(step);
  }

  Scene scene;
  RecordingDevice* device = nullptr;
  AudioSystem* audio = nullptr;
  AtlasManager* atlases = nullptr;
  LogJournal journal;
  ScopedLogSink sink{&journal};

 private:
  std::filesystem::path folder_;
  SaveStore store_;
  SaveStore::Binder save_;
  Scene::Bind bind_;
};

}  // namespace gh::test
