#include "scene/play_screen.h"

#include "core/coin_spawn_collider.h"
#include "core/panel_main.h"
#include "engine/scene/scene.h"
#include "engine/ui/particle_widget.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "presentation/particles/particle_effects.h"
#include "scene/build.h"

namespace gh {

namespace {

// The room's surface: every press and release of a finger goes to the tap area's rules.
class MiningAreaTouch : public Widget {
 public:
  void Setup() override { SetTakesInput(true); }
  void OnPress(const PointerEvent& event) override {
    if (CoinSpawnCollider* area = Area()) area->OnPress(true, event.finger);
  }
  void OnRelease(const PointerEvent& event, bool, bool) override {
    if (CoinSpawnCollider* area = Area()) area->OnPress(false, event.finger);
  }

 private:
  // Looked up on the first touch, when every component of the node is there; a tap is the game's busiest path.
  CoinSpawnCollider* Area() {
    if (!area_) area_ = node().Get<CoinSpawnCollider>();
    return area_.get();
  }
  Handle<CoinSpawnCollider> area_;
};

constexpr TextStyle kBalance{.weight = FontWeight::Bold,
                             .size = 40,
                             .color = theme::kButter,
                             .outlineColor = theme::kInk,
                             .outlineWidth = 2,
                             .align = TextAlign::Left,
                             .maxLines = 1};
constexpr TextStyle kIncome{
    .weight = FontWeight::Bold, .size = 19, .color = theme::kLilac, .align = TextAlign::Left, .maxLines = 1};
constexpr TextStyle kVeriduvi{.weight = FontWeight::Bold,
                              .size = 30,
                              .color = theme::kCream,
                              .outlineColor = theme::kInk,
                              .outlineWidth = 2,
                              .align = TextAlign::Left,
                              .maxLines = 1};
constexpr TextStyle kStatus{
    .weight = FontWeight::Bold, .size = 26, .color = theme::kCream, .outlineColor = theme::kInk, .outlineWidth = 2.5f};
constexpr TextStyle kCoinLabel{.weight = FontWeight::Bold,
                               .size = 22,
                               .color = kWhite,
                               .outlineColor = theme::kInk,
                               .outlineWidth = 2.5f,
                               .align = TextAlign::Left,
                               .maxLines = 1};

// Until the interface art has a sprite, a round box in its colour stands in for it.
Sprite& AddIcon(Node& parent, std::string name, const char* sprite, Vec2 size, Color standIn, int depth) {
  Sprite& icon = AddSprite(parent, std::move(name), {.sprite = sprite, .size = size, .depth = depth});
  if (!icon.HasSprite())
    AddBox(icon.node(), "StandIn",
           {.size = size, .colour = standIn, .radius = size.x / 2, .outline = theme::kOutline, .depth = depth});
  return icon;
}

// A flying reward: its sprite and the amount beside it.
void AddFlyingTemplate(Scene& scene, const std::string& name, const char* sprite, Vec2 size, Color standIn, int depth) {
  scene.AddTemplate(name, [sprite, size, standIn, depth](Node& node) {
    AddIcon(node, "Sprite", sprite, size, standIn, depth);
    AddLabel(node, "Label",
             {.at = {21, 0}, .size = {220, 30}, .style = kCoinLabel, .pivot = {0, 0.5f}, .depth = depth + 1});
  });
}

}  // namespace

PanelMain& BuildPlayScreen(Node& ui) {
  Node& root = AddPanel(ui, "PlayScreen", {.depth = 10}).node();
  PanelMain& main = root.Add<PanelMain>();

  // The mining area fills the room between the bars; its centre is left free for taps.
  Node& mining = root.AddChild("MiningArea");
  MiningAreaTouch& touch = mining.Add<MiningAreaTouch>();
  touch.SetSize({720, 620});
  touch.SetDepth(1);
  mining.Add<CoinSpawnCollider>();
  main._MiningArea = &mining;

  // The top bar's amounts; the panels behind them belong to the HUD.
  Node& top = root.AddChild("TopBarAmounts");
  Sprite& coin = AddIcon(top, "BalanceCoin", "Coin", {52, 52}, theme::kGold, 30);
  coin.AnchorTo(Edge::Left, 26, Edge::Top, -22);
  main._sprCoinUI = &coin.node();
  Label& balance = AddLabel(top, "Balance", {.size = {300, 46}, .style = kBalance, .pivot = {0, 0.5f}, .depth = 31});
  balance.AnchorTo(Edge::Left, 86, Edge::Top, -16);
  main._LabelBTC = &balance;
  Label& income = AddLabel(top, "Income", {.size = {300, 26}, .style = kIncome, .pivot = {0, 0.5f}, .depth = 31});
  income.AnchorTo(Edge::Left, 86, Edge::Top, -60);
  main._LabelSpeed = &income;
  Sprite& gem = AddIcon(top, "VeriduviGem", "Veriduvi0000", {40, 36}, theme::kViolet, 30);
  gem.AnchorTo(Edge::Right, -104, Edge::Top, -31);
  main._sprVeriduviUI = &gem.node();
  Label& veriduvi =
      AddLabel(top, "VeriduviCount", {.size = {64, 40}, .style = kVeriduvi, .pivot = {0, 0.5f}, .depth = 31});
  veriduvi.AnchorTo(Edge::Right, -36, Edge::Top, -28);
  main._LabelVeriduvi = &veriduvi;
  // The screen may already have its final shape, in which case no resize will place them.
  if (UiSystem* system = ui.Get<UiSystem>())
    for (Widget* w : std::initializer_list<Widget*>{&coin, &balance, &income, &gem, &veriduvi})
      w->ApplyAnchor(system->screen());

  // The winter events' snow, over the room and under everything on it; shown while it falls.
  ParticleWidget& snow = AddEffect(root, "Snow", ParticleEffect::Snow, {0, 345}, 2);
  snow.node().SetShown(false);
  main._particleSnow = &snow;

  // Status lines over the room: the top line (tap buffs, boxes), the investment buff, the tap rate.
  main._LabelTopStatus =
      &AddLabel(root, "TopStatus", {.at = {0, 250}, .size = {480, 110}, .style = kStatus, .depth = 40});
  main._LabelInvestStatus =
      &AddLabel(root, "InvestStatus", {.at = {0, 330}, .size = {420, 30}, .style = kStatus, .depth = 40});
  main._LabelTapStatus =
      &AddLabel(root, "TapStatus", {.at = {150, 150}, .size = {160, 34}, .style = kStatus, .depth = 40});
  main._LabelTapStatus->SetAlpha(0);

  // Rewards fly above the bars to their counters.
  Node& coins = AddPanel(ui, "FlyingCoins", {.depth = 60}).node();
  coins.SetPosition({0, -60});
  main._CoinLayer = &coins;
  Scene& scene = root.scene();
  AddFlyingTemplate(scene, "Coin", "CoinSmall", {24, 24}, theme::kGold, 100);
  AddFlyingTemplate(scene, "CoinOnTop", "CoinSmall", {24, 24}, theme::kGold, 900);
  AddFlyingTemplate(scene, "Veriduvi", "VeriduviSmall", {24, 22}, theme::kViolet, 120);
  AddFlyingTemplate(scene, "VeriduviOnTop", "VeriduviSmall", {24, 22}, theme::kViolet, 900);
  return main;
}

}  // namespace gh
