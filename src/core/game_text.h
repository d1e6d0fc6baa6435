// Small services of the play screen that many components share: the character's name and gender put into game
// text, the question before a web link opens, the short waits before a link or an app opens, the upsell prompts,
// the hidden Veriduvi, the HUD's column of reward icons, the shift for a banner ad, the pause around a full-screen
// video, the top bar's buttons and the device back key. The controller owns the one instance and forwards to it.
//
// What it needs of its neighbours it asks through AskState, and what it wants them to do it raises as events: the
// popup queue shows OnPrompt, the store takes OnBuy, the sound manager plays OnSound. The play screen wires them
// to the controller and its neighbours.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/gh_app_selection.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/save_keys.h"
#include "core/singleton.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "platform/config.h"

namespace gh {

class Node;

// Puts the name in for "%name%" and, for a female character, rewrites the gendered words; a line that starts with
// "%%" loses its leading "%" and keeps its words.
std::string ProcessGameText(std::string_view line, std::string_view charName, bool female);

// What the play screen's neighbours report when asked. Without an answer the game reads as a finished tutorial with
// nothing else on screen.
struct PlayScreenState {
  bool popupShowing = false;
  // A popup is up, closing or queued.
  bool popupBusy = false;
  bool cardEventShowing = false;
  bool offlinePopupShowing = false;
  // A window of the play screen is open (the video boost); the back key closes it.
  bool windowShowing = false;
  bool tapBuffRunning = false;
  bool tutorialComplete = true;
  bool allowItems = true;
  // The controller's spawn gate, ignoring the developer's no-spawn switch.
  bool spawnGateOpen = true;
  int highestTaskCompleted = 4;
  bool spinDailyEnabled = false;
  bool achievementBadge = false;
  std::string charName = "Player";
  bool female = false;
  // The passive buff, for the investment status.
  bool passiveBuffRunning = false;
  int passiveBuffMod = 2;
  double passiveBuffSecondsLeft = 0;
  // Store items owned.
  bool ownsHbDoubler = false, ownsCoinDoubler = false, ownsCoinDoubler2 = false;
  bool isFirstPlay = false;
  // The controller's idle timer: seconds since the last touch.
  float secondsSinceLastTouch = 1e9f;
  // The bottom bar's offset from the screen layout.
  float bottomBarYDelta = 0;
};

// What a popup's icon is drawn from (main 0, secondary 1, backdrop 2); the popup queue defines it.
enum class SpriteAtlasID : int32_t;

class GameText : public Singleton<GameText> {
 public:
  static constexpr Setting<std::string> kForumUrl{
      "links.forum", "", "Address of the game's community forum; with none the phone shows no forum icon"};
  static constexpr Setting<std::string> kMerchUrl{
      "links.merch", "", "Address of the merchandise shop; with none the phone shows no shop icon"};
  static constexpr Setting<std::string> kStorePageUrl{
      "links.storePage", "", "Address of the game's store page, opened when a new version is out"};
  static constexpr SettingInfo kSettings[] = {kForumUrl, kMerchUrl, kStorePageUrl};

  enum class IconSlotType : int32_t { none = 0, email = 1, cards = 2, offline = 3 };
  struct IconSlotEntry {
    Handle<Node> go;
    IconSlotType type = IconSlotType::none;
    float yPos = 0;
  };
  using IconSlot = std::shared_ptr<IconSlotEntry>;

  // Neighbours.
  Event<PlayScreenState&> AskState;
  Event<const PopupRequest&> OnPrompt;                  // the popup queue shows it
  Event<const std::string&, const std::string&> OnBuy;  // store item, place
  Event<const std::string&, std::string&> AskPrice;     // store item -> its localised price, empty when unknown
  Event<const std::string&> OnSound;                    // a one-shot effect by name
  Event<float> OnEventEnsureTime;                       // hold the next card event off for that many seconds
  Event<Node*> OnHiddenVeriduviPaid;                    // credit one Veriduvi flying from that object
  Event<bool> OnPauseSounds;
  Event<> OnQuitGame;

  // Set by the screen.
  Handle<Node> _BottomAdBar;
  Handle<Node> _AllPopupParent;
  Handle<Node> phoneParent;

  // The running version, as the controller knows it; what the Settings and Stats apps show follows it.
  std::string _bundleVersion = "1.1";
  std::string _appVersionString = "0.0";
  std::vector<IconSlot> _iconSlots;

  void Setup() override;

  PlayScreenState State();
  void PlaySound(const std::string& name) { OnSound.Raise(name); }
  std::string ProcessGameText(std::string_view line);

  void OpenExternalLinkPrompt(std::string sURL);
  Sequence OpenURLDelayedCR(std::string sURL);
  Sequence URLOpenCR(std::string url);
  Sequence OpenExternalAppDelayedCR(GHAppSelection app);
  // Starts the delayed opening on this component, so that a popup's reply may ask for it.
  void OpenExternalAppDelayed(GHAppSelection app);
  void OpenStorePage();

  void UpsellVeriduviDoublerPrompt();
  void UpsellCoinDoublerPrompt();
  void VeriduviUpsellPrompt(const std::string& source);
  void HiddenVeriduvi(SaveKeys sk, Node* spawn);

  IconSlot IconSlotFindOpen(IconSlotType type, Node& go);
  void IconSlotDone(const IconSlot& ise);
  void IconSlotSetPositions(const IconSlot& iseSkip);

  void OnBannerVisible(bool visible, float xAdOffset);
  void PauseGame(bool shouldPause);
  static std::string GetUIAtlas(SpriteAtlasID sa);

  void Click_Stats(Node* sender);
  void Click_Supercharge(Node* sender);
  void Click_AddDeraravuv(Node* sender);
  void Click_Scoreboard();
  void Click_MoneyLegend();

  void OnDeviceBackButtonPressed();

 private:
  void OpenWhenTutorialDone(GHAppSelection app, Node* sender);
  std::string Price(const std::string& sku);

  // How far the banner has raised what rests on the bottom bar, and where the task line stands without it.
  float _bannerRaise = 0;
  float _taskPlaceY = 0;
};

}  // namespace gh
