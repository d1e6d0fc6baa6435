// The game's one modal dialog service. Every message, confirmation, reward notice, input prompt and news page is asked
// for through PopupWindow::Show and waits in one first-in, first-out queue; one popup shows at a time, laid out by its
// style, and the caller hears through its callback which button ended it: 1, 2 or 3, 4 for the close button, the back
// key or a tap outside, and -1 "init" for a news page just before it opens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "presentation/popup/popup_neighbours.h"

namespace gh {

class Button;
class Label;
class Node;
class Box;
class Sprite;
class PopupInputField;

enum class PopupWindowStyle : uint8_t {
  Phone,
  Main,
  Stats,
  TallPhone,
  MoneyLegend,
  News,
  Offline,
  Email,
  Reward,
  IAPWaiting,
  Share,
  PushMsg,
  Rating,
  RoomUpgrade,
  Debug,
  BundleOffer,
  NoSkip,
  Input,
};

// Which atlas holds a popup's icon: main 0, secondary 1, backdrop 2 (core/game_text.h names them).
// Which atlas a popup's icon comes from.
enum class SpriteAtlasID : int32_t { main = 0, secondary = 1, backdrop = 2 };

template <class E>
struct EnumTable;
template <>
struct EnumTable<PopupWindowStyle> {
  using S = PopupWindowStyle;
  static constexpr std::pair<S, std::string_view> entries[] = {
      {S::Phone, "Phone"},
      {S::Main, "Main"},
      {S::Stats, "Stats"},
      {S::TallPhone, "TallPhone"},
      {S::MoneyLegend, "MoneyLegend"},
      {S::News, "News"},
      {S::Offline, "Offline"},
      {S::Email, "Email"},
      {S::Reward, "Reward"},
      {S::IAPWaiting, "IAPWaiting"},
      {S::Share, "Share"},
      {S::PushMsg, "PushMsg"},
      {S::Rating, "Rating"},
      {S::RoomUpgrade, "RoomUpgrade"},
      {S::Debug, "Debug"},
      {S::BundleOffer, "BundleOffer"},
      {S::NoSkip, "NoSkip"},
      {S::Input, "Input"},
  };
};

// A popup's answer: (button id, text). It belongs to an owner and is silently dropped once the owner is gone, so a
// popup that outlives the screen which asked for it never calls into freed memory.
class PopupAction {
 public:
  PopupAction() = default;
  PopupAction(std::nullptr_t) {}
  PopupAction(Object& owner, std::function<void(int, std::string)> callback)
      : owner_(owner), callback_(std::move(callback)), bound_(true) {}
  template <class T>
  PopupAction(T& owner, void (T::*method)(int, std::string))
      : PopupAction(owner, [raw = &owner, method](int id, std::string text) { (raw->*method)(id, std::move(text)); }) {}

  explicit operator bool() const { return bound_ && owner_ && callback_; }
  void operator()(int id, const std::string& text) const {
    if (*this) callback_(id, text);
  }

 private:
  Handle<Object> owner_;
  std::function<void(int, std::string)> callback_;
  bool bound_ = false;
};

class PopupWindow : public Singleton<PopupWindow>, public HasPopupNeighbours {
 public:
  struct WindowEntry {
    PopupWindowStyle style = PopupWindowStyle::Phone;
    std::string title;
    std::string content;
    std::string icon;
    SpriteAtlasID atlasID{};
    std::string btn1, btn2, btn3;
    PopupAction action;
    std::string param1, param2, param3;
    // The answer that CloseAll gives on the player's behalf when it discards this popup (0: none). Popups whose answer
    // pays what was already earned, or moves the player on, set it, so that clearing the screen never loses it.
    int settleId = 0;
  };

  // Queues one popup. Callers pass empty texts for the labels and parameters they do not use; an empty button label
  // hides that button, and a title that starts with "[X]" asks for the close button.
  static void Show(PopupWindowStyle style, std::string title, std::string content, std::string icon, std::string btn1,
                   std::string btn2, std::string btn3, PopupAction action, std::string param1 = {},
                   std::string param2 = {}, std::string param3 = {}, SpriteAtlasID atlasID = {}, int settleId = 0);
  // A message with one "OK!" button (button 2).
  static void ShowMsg(PopupWindowStyle style, std::string title, std::string content, PopupAction action = {});
  static void ShowDebugNotImplemented();
  // Lets a held-back queue go on (after a tap buff or a card event).
  static void ShowNext();
  // Closes the visible popup; with bSave it goes back to the head of the queue instead.
  static void CloseWindow(bool bSave);
  // CloseWindow once no show is pending any more.
  static void CloseWindowWaitQueue(bool bSave);
  // Empties the queue and closes the visible popup. Only popups with a settleId hear of it, each once.
  static void CloseAll();
  // Pages a news popup: its text, and the window's height to fit it.
  static void SetNewsContent(std::string text);
  // A modal popup is up.
  static bool isVisible();
  // A popup is up, still closing or waiting its turn in the queue: until then the screen belongs to the queue.
  static bool isBusy();

  // Scene parts, set by the screen.
  Handle<Node> Panel, WindowFG, WindowInput, _WindowRoot;
  Handle<Node> TitleRibbon;  // the band behind the title, which a window without a title goes without
  Handle<Button> BGTint;
  Handle<Box> WindowBG;
  Handle<Label> LabelTitle, LabelContent, LabelStats, LabelOffline, LabelOfflineDouble, LabelInput, LabelInputTitle;
  Handle<Label> LabelButton1, LabelButton2, LabelButton3, LabelButtonX, LabelButtonPrev, LabelButtonNext,
      LabelButtonWide;
  Handle<Button> Button1, Button2, Button3, ButtonPrev, ButtonNext, ButtonWide, ButtonX;
  Handle<Sprite> Icon, SprCoin, SprCoinDouble;
  Handle<Node> Legend, LegendMetric, LegendStandard, BundleParent, OfflineDailyDoubleParent, MainButtonsParent,
      _EmailRewards;
  Handle<PopupInputField> InputField;

  // Handlers bound to the scene's buttons.
  void Click_Button1();
  void Click_Button2();
  void Click_Button3();
  void Click_ButtonX();
  void Click_CloseOutsideWindow();
  // The device's back key; the screen forwards the interface's back event here.
  void OnBackKey();

  // Re-places the buttons and their labels on the window's edges after its size changed.
  void ResetButtonAnchors();
  // Colours a button's caption to read on the button's colour sprite.
  static void SetLabelColors(Label& lbl, const std::string& sprName);

  // What the screen reads to draw the window and buttons in their colours.
  const std::string& windowSprite() const { return _windowSprite; }
  const std::string& buttonSprite(int button) const { return _buttonSprites[button]; }
  // Called when a colour sprite is set on a button or the window; the screen paints it.
  std::function<void(Button&, const std::string&)> paintButton;
  std::function<void(const std::string&)> paintWindow;

  const WindowEntry* currentEntry() const { return _hasCurrent ? &_currentEntry : nullptr; }
  const std::vector<WindowEntry>& lEntries() const { return _lEntries; }
  bool isQueueing() const { return _isQueueing; }

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  // Window background sizes are in quarters of an interface unit, as the window sprite is laid out.
  static constexpr float kWindowUnit = 4;
  static constexpr float kIconSize = 96;          // an icon at its usual scale, in interface units
  static constexpr float kIconTop = 92;           // from the window's top edge to the icon's, at its usual scale
  static constexpr float kButtonStep = 160;       // centre to centre of the buttons in a row
  static constexpr float kButtonBottom = 30;      // from the window's bottom edge
  static constexpr float kCloseBelowTop = 72;     // from the window's top edge to below the close button
  static constexpr float kOfflineRowHeight = 16;  // in window units

 private:
  void Queue(WindowEntry entry);
  Sequence ShowNextCR();
  Sequence CloseWindowWaitQueueCR(bool bSave);
  Sequence WindowAnimateOnCR();
  void LayOut();
  void ApplyStyle(const WindowEntry& e, float& width, float& height, Vec2& contentAt);
  void ApplyIcon(const WindowEntry& e, float& height, Vec2& contentAt, float contentHeight);
  void SetWindowSize(float width, float height);
  void SetButtonSprite(int button, const std::string& sprName);
  void Close(bool bSave);
  void OnCloseTweenDone();
  void AfterClose();
  void StartShowSequence();
  void Answer(int id, const std::string& text);
  void ReturnStyleParts();
  void ResetPanelParts();
  void HidePanel();
  std::string LabelOf(int id) const;
  std::string QueuedLabelOf(const WindowEntry& entry, int id) const;
  void OpenWindowDone();
  bool PressLive() const;

  std::vector<WindowEntry> _lEntries;
  WindowEntry _currentEntry;
  bool _hasCurrent = false;
  bool _isVisible = false;
  bool _isQueueing = false;
  PopupAction aDone;
  Vec2 _WindowPosition;
  Vec2 offlineCoinInitialPosition;
  bool _offlineCoinMoved = false;
  uint64_t _visibleSinceFrame = 0;
  uint64_t _backPressedFrame = 0;
  float _extraHeight = 0;
  std::string _windowSprite;
  std::string _buttonSprites[4];  // 1, 2, 3 and the wide button (0)
};

}  // namespace gh
