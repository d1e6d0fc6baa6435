// The developers' phone app: it puts the game into states that play reaches only after hours (a fresh era, a day
// later, offline earnings, e-mails and card events on demand, ad tests, fast modes, event items, calendar and
// notification tests). It exists only with the developer menu switch. Its list starts locked, showing its first
// five entries and its last; the access code from config.json unlocks the rest for the run. Three-digit command
// codes, also from config.json, typed into the same field run single commands when submitted. A code that is not
// configured never matches, and the access code is never written to the log.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/app_base.h"
#include "core/developer_settings.h"
#include "engine/scene/handle.h"

namespace gh {

class Config;
class Label;
enum class MyVideoProviders : int;
enum class MyAdProviders : int;

class AppDebug : public AppBase {
 public:
  static AppDebug* InstanceIfAny();

  // Takes the access code and the command codes; one of the wrong shape is ignored with a warning.
  void LoadCodes(const Config& config);

  void Init() override;
  void OnShown() override;
  void UpdateDebugList();

  void Click_FreshEra();
  void Click_MaxOffline();
  void Click_NextDay();
  void Click_SpawnEmail();
  void Click_SpawnCards();
  void Click_MediationCheck();
  void Click_NetworkA();
  void Click_NetworkB();
  void Click_NetworkC();
  void Click_NetworkD();
  void Click_VideoAd();
  void Click_Ad();
  void Click_Banner() {}
  void Click_ToggleFree();
  void Click_ToggleFastUpgrade();
  void Click_Jump246();
  void Click_ToggleFastTasks();
  void Click_ToggleFPS();
  void Click_ToggleFramerate();
  // The storage benchmark's page, and back.
  void Click_StorageTest();
  void Click_StorageBack();

  void Input_BonusOnChange(const std::string& text);
  void Input_CodeOnChange(const std::string& text);

  void DebugTestVideo(MyVideoProviders provider);
  void DebugTestAd(MyAdProviders provider);

  // The command a text runs, if it is one of the configured codes.
  std::optional<DebugCode> CommandOf(const std::string& text) const;
  bool IsAccessCode(const std::string& text) const { return !_DebugUnlockCode.empty() && text == _DebugUnlockCode; }

  bool _bFirstTime = true;
  std::string CurrentCode;
  bool isFullUnlocked = false;

  // Set by the screen.
  Handle<Node> _PanelFPS, _ButtonGrid, _MainPage, _StoragePage;

 private:
  void RunCommand(DebugCode code, const std::string& text);
  void Message(const std::string& text, bool quitAfter = false);
  std::string _DebugUnlockCode;
  std::array<std::string, kDebugCodeCount> _codes;
};

// The frame-rate label: the mean rate over each half second and the build number. A tap on it opens the debug app.
class FPSCounter : public Component {
 public:
  void Start() override;
  void Step(float dt) override;
  void Click();

  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  Handle<Label> fpsLabel;
};

}  // namespace gh
