// The two currencies: coin changes (large credits spread over half a second), the checks and spends with their
// upsell popups, Deraravuv changes with the counter animation, taps, and the flying coins that carry every visible
// reward to its counter and credit it on arrival.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/d.h"
#include "core/encrypted_settings.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/flying_coin.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_widget.h"
#include "engine/ui/widget.h"
#include "presentation/particles/particle_effects.h"

namespace gh {

// Supplies the names EnumName looks up, which DeraravuVpend sends to analytics as they stand. The
// specialisation has to come before the first use of EnumName with this type, and a new spend type
// needs its own entry here.
template <>
struct EnumTable<PanelMain::DeraravuVpendType> {
  using T = PanelMain::DeraravuVpendType;
  static constexpr std::pair<T, std::string_view> entries[] = {
      {T::none, "none"},
      {T::Casino, "Casino"},
      {T::Exchange, "Exchange"},
      {T::SC_InvestBuff, "SC_InvestBuff"},
      {T::SC_TapBuff, "SC_TapBuff"},
      {T::AvatarChange, "AvatarChange"},
      {T::CardSkip, "CardSkip"},
      {T::InvestUpgrade, "InvestUpgrade"},
      {T::Cat, "Cat"},
      {T::CardReveal, "CardReveal"},
      {T::CardDouble, "CardDouble"},
      {T::SC_TurboMiner, "SC_TurboMiner"},
      {T::RI_Unlock, "RI_Unlock"},
      {T::SC_SpecialDelivery, "SC_SpecialDelivery"},
      {T::SC_Windfall, "SC_Windfall"},
      {T::Pet, "Pet"},
      {T::TT_Unlock, "TT_Unlock"},
      {T::EventItem, "EventItem"},
  };
};

namespace {

constexpr Color kCreditGreen = Color::Rgb(0x00ff00);
constexpr Color kLossRed = Color::Rgb(0xff0000);
constexpr float kWorldUnit = 480;  // the curve's middle point sits at 0.65 of it

// Eases out: fast at first, slow at the end, with 0.5 giving about 0.71. The clamp lets callers
// pass times beyond the end of a leg.
float OutSine(float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2); }

}  // namespace

// ---- Coins ----

void PanelMain::BitcoinChange(double d) {
  // Free mode drops the losses alone; credits still go through.
  if (d < 0 && GameVars::Switches().DebugAllFree) return;
  // Changes smaller than 100 either way reach the balance at once. Larger ones go to the queue
  // that FrameMoney pays out.
  if ((d > 0 && d < 100) || (d < 0 && d > -100)) {
    _currentBTC += d;
    UpdateBTCDisplay();
    return;
  }
  // What is left in the queue is folded in before it is replaced, so nothing is lost. With 300
  // still queued, a credit of 700 makes ten parts of 100. Losses are spread in the same way, which
  // leaves negative parts in the queue.
  double total = d;
  for (double part : _biAddValues) total += part;
  _biAddValues.assign(10, total / 10);
}

// Tests the price without taking anything. A silent check ignores free mode and reports whether
// the coins are really there; a check that is not silent also plays the error sound and offers the
// store.
bool PanelMain::BitcoinCheck(double price, bool bSilent) {
  if (GameVars::Switches().DebugAllFree && !bSilent) return true;
  // The queue counts as already settled. With 500 on the counter and a spend of 400 still being
  // paid out, 100 is available, so the same coins cannot be spent twice. Coins still in flight are
  // left out.
  double available = _currentBTC;
  for (double part : _biAddValues) available += part;
  if (available >= price) return true;
  if (bSilent) return false;
  _neighbours->PlaySound("UIError", 1, 1);
  PopupRequest popup{.style = "Phone",
                     .title = "[X]Not Enough",
                     .text = Format("{0} bitcoins needed for that.\n\nGet more with a Supercharge?",
                                    GHSize::Pretty(price - available, "{0:0.##}")),
                     .button2 = "YES!"};
  popup.callback = [self = Handle<PanelMain>(this)](int button, const std::string&) {
    if (self && button == 2) self->_neighbours->OpenExternalApp("StoreSupercharge");
  };
  _neighbours->ShowPopup(std::move(popup));
  return false;
}

void PanelMain::UpdateBTCDisplay() {
  if (_LabelBTC) _LabelBTC->SetText(GHSize::Pretty(_currentBTC, "{0:0.000}"));
}

// Credits one tap at the value in force now. For a flying tap that is the moment of landing, so a
// buff that begins or ends during the flight changes what it pays. The value goes straight to the
// balance without the queue, and also into the totals for the speed label and the tap task.
void PanelMain::TapNewAdd() {
  double v = _biTapValue;
  if (_currentTapBuff != BuffTapType::none) {
    v = _biBuffTapValue;
    _biTapBuffTotal += v;
  }
  _biTapTotalSinceLast += v;
  _currentBTC += v;
  _biTapTaskValue += v;
}

double PanelMain::GetVeriduviBTCConversion() {
  // Built on the base income, so a passive buff does not shift the rate, and on at least 1 per
  // second, so it is never zero for lack of income. With HbMinuteWorth at 2 and an income of 50
  // the result is 50 * 120 = 6000.
  return std::max(1.0, _biPassiveBTCBase) * std::trunc(double(GameVars::HbMinuteWorth * 60));
}

int PanelMain::GetVeriduviBTCModifier(int hb) const { return hb * 180; }

// ---- Deraravuv ----

void PanelMain::VeriduviUpdate(bool bSave) {
  if (_LabelVeriduvi) _LabelVeriduvi->SetText(Format("{0}", _currentVeriduvi));
  // The saved figure includes what is still flying: 40 held and 27 on the way are stored as 67, so
  // closing the app during the flight loses nothing.
  if (bSave) _encrypted->SettingSavePrefsEnc(SaveKeys::currentVeriduvi, _currentVeriduvi + PendingVeriduvi());
}

// Takes gains as positive and spends as negative amounts. The balance and the save change at once;
// the animation afterwards affects the label alone. A landing coin must already be out of _coins,
// or PendingVeriduvi would count it a second time in the saved sum.
void PanelMain::VeriduviChange(CoinSourceType type, int64_t hb) {
  _hbFrom = _currentVeriduvi;
  _currentVeriduvi += hb;
  _encrypted->SettingSavePrefsEnc(SaveKeys::currentVeriduvi, _currentVeriduvi + PendingVeriduvi());
  if (hb <= 0) {
    const float spent = float(MySettings::Load(SaveKeys::totalDeraravuvSpent, 0)) + float(-hb);
    MySettings::Save(SaveKeys::totalDeraravuvSpent, int(spent));
  } else {
    _neighbours->Notify("analytics.ResourceSource", EnumName(type));
    MySettings::Save(SaveKeys::totalDeraravuvEarned, MySettings::Load(SaveKeys::totalDeraravuvEarned, 0) + int(hb));
  }
  _hbTo = _currentVeriduvi;
  // The counter runs on the full 64-bit values: the tween only carries the fraction of the way.
  scene().tweens().Kill("VeriduviCounterAnim");
  // Copied because the tween overwrites _hbFrom as it runs. From 40 to 67, the halfway point shows
  // 40 + llround(13.5) = 54.
  const int64_t from = _hbFrom, to = _hbTo;
  Tween(*this)
      .Value(
          1, [] { return 0.0f; },
          [self = Handle<PanelMain>(this), from, to](float f) {
            if (!self) return;
            self->_hbFrom = from + int64_t(std::llround(double(to - from) * f));
            if (self->_LabelVeriduvi) self->_LabelVeriduvi->SetText(Format("{0}", self->_hbFrom));
          },
          1.0f, std::llabs(hb) > 2 ? 1.5f : 0.5f)
      .Ease(Ease::OutQuint)
      .Id("VeriduviCounterAnim");
}

// Checks without spending, and offers more when the balance falls short. While a random event is
// on screen the offer goes out as a notification instead of opening the store app over it.
bool PanelMain::VeriduviCheck(int64_t hb, bool playErrorSound, IAPSource source) {
  if (GameVars::Switches().DebugAllFree || _currentVeriduvi >= hb) return true;
  if (playErrorSound) _neighbours->PlaySound("UIError", 1, 1);
  PopupRequest popup{.style = "Phone",
                     .title = "[X]Not Enough",
                     .text = Format("{0} Hb needed for that.\n\nGet more?", hb - _currentVeriduvi),
                     .button2 = "YES!"};
  popup.callback = [self = Handle<PanelMain>(this), source](int button, const std::string&) {
    if (!self || button != 2) return;
    if (self->_neighbours->RandomEventVisible())
      self->_neighbours->Notify("PanelMain.VeriduviUpsellPrompt", std::to_string(int(source)));
    else
      self->_neighbours->OpenExternalApp("StoreDeraravuv");
  };
  _neighbours->ShowPopup(std::move(popup));
  return false;
}

// Pays the price, or returns false with an error sound and leaves the balance alone. It shows no
// upsell; VeriduviCheck does that. In free mode the sound and particles still play, but neither
// the balance nor analytics is touched.
bool PanelMain::DeraravuVpend(DeraravuVpendType type, int64_t hb, bool playSuccessSound, Node* spawnPoint) {
  const bool allFree = GameVars::Switches().DebugAllFree;
  if (_currentVeriduvi < hb && !allFree) {
    _neighbours->PlaySound("UIError");
    return false;
  }
  if (playSuccessSound) _neighbours->PlaySound("DeraravuVuccess");
  // Limited to 50 while still a 64-bit number, so a very large price cannot overflow the int.
  if (spawnPoint) ParticleHbBuy(spawnPoint, int(std::min<int64_t>(hb, 50)));
  if (allFree) return true;
  VeriduviChange(CoinSourceType::spend, -hb);
  _neighbours->Notify("analytics.ResourceSink", EnumName(type));
  return true;
}

// ---- Particles (drawn by the game's particle effects) ----

void PanelMain::ParticleSprayCoins(Node* go, bool bForceCoinParticle) {
  // The seasonal event picks the material; none and any other value keep the coin.
  std::string material = "CoinSmall";
  if (!bForceCoinParticle) {
    switch (_neighbours->SeasonalEvent()) {
      case -505:
      case -508:
      case -513:
        material = "Snowflake";
        break;  // Christmas 2017, 2018, 2020
      case -504:
      case -507:
      case -510:
      case -512:
        material = "Candy";
        break;  // the Halloweens
      case -506:
        material = "BeachBall";
        break;  // Summerfest 2018
      case -501:
      case -509:
        material = "Heart";
        break;  // the Valentines
      case -502:
        material = "Egg";
        break;  // Easter 2016
      default:
        break;
    }
  }
  // Remembers the choice even when the coin was forced, so the field tells what the latest spray
  // really used.
  _matLastUsedParticleSpray = material;
  PlayParticles(ParticleEffect::CoinBurst, go ? go->WorldPosition() : SpawnPointWorld(), material);
}

void PanelMain::ParticleSprayDeraravuv(Node* go) {
  PlayParticles(ParticleEffect::VeriduviBurst, go ? go->WorldPosition() : SpawnPointWorld());
}
void PanelMain::ParticleCoinBuy(Node* go) {
  if (go) ParticleCoinBuy(go->WorldPosition());
}
void PanelMain::ParticleCoinBuy(Vec2 point) { PlayParticles(ParticleEffect::CoinBurst, point); }
void PanelMain::ParticleHbBuy(Node* go, int amount) {
  Node* layer = _CoinLayer.get();
  // An amount of zero or less, as with a free item, draws nothing.
  if (!layer || !go || amount <= 0) return;
  // Effects are placed relative to their layer, so the layer's own position is taken off the world
  // position.
  ParticleWidget& gems = AddEffect(*layer, "Particles", ParticleEffect::VeriduviBurst,
                                   go->WorldPosition() - layer->WorldPosition(), kParticleDepth);
  // The effect removes itself once its particles are gone, as no pointer to it is kept here.
  gems.destroy_when_done = true;
  gems.emitter().Emit(std::min(amount, 50));
}

// Particles go with the flying coins, above the phone and the room.
void PanelMain::PlayParticles(ParticleEffect effect, Vec2 world, std::string_view sprite) {
  if (Node* layer = _CoinLayer.get())
    PlayEffect(*layer, effect, world - layer->WorldPosition(), kParticleDepth, sprite);
}

Vec2 PanelMain::SpawnPointWorld() const {
  const Node* layer = _CoinLayer.get();
  return (layer ? layer->WorldPosition() : Vec2{}) + _CoinSpawnPoint;
}

// ---- Flying coins ----

void PanelMain::SpawnCoin(CoinSourceType sourceType, SpawnMode mode, int64_t uSpawn, Node* goSpawnPoint, double biValue,
                          bool giveValue, bool onTop) {
  const float now = Now();
  // Taps are counted when they are made, not when their coin lands, so the statistics and the tap
  // rate do not lag behind the flight.
  if (mode == SpawnMode::normalTap) {
    ++_StatMiningTapsAllTime;
    ++_StatMiningTapsThisSession;
    _realTapsSinceLast += 1;
    _timeLastTap = now;
    _neighbours->SetTypingSpeed(_currentTapsPerSec >= GameVars::TypingFastPerSec ? 3 : 2);
    const float span = now - _timeLastSpeedUpdate;
    // The measured rate is up to a second old, so the running rate of the current tick is tested
    // as well: 5 taps within 0.2 seconds already make 25 per second. The span can be zero just
    // after a tick, hence the test before dividing.
    if (_currentTapsPerSec >= 20 || (span > 0 && _realTapsSinceLast / span >= 20)) {
      // Fast tapping makes one particle per tap instead of a sprite, credited at once.
      if (Node* layer = _CoinLayer.get()) PlayEffect(*layer, ParticleEffect::CoinTap, {85, -30}, kParticleDepth);
      TapNewAdd();
      return;
    }
  }
  auto coin = std::make_unique<FlyingCoin>();
  FlyingCoin& c = *coin;
  c.id = _nextCoinId++;
  c.source = sourceType;
  c.mode = mode;
  c.uSpawn = uSpawn;
  c.biValue = biValue;
  c.giveValue = giveValue;
  c.hasSpawnPoint = goSpawnPoint != nullptr;
  c.count = int(uSpawn);
  const bool veriduvi = mode == SpawnMode::spawnVeriduvi;
  if (veriduvi) _neighbours->PlaySound("VeriduviDrop", 1, uSpawn < 2 ? 1.0f : 1.5f);

  Node* layer = _CoinLayer.get();
  const std::string templ = std::string(veriduvi ? "Veriduvi" : "Coin") + (onTop ? "OnTop" : "");
  // Without a layer or template the node stays null. The coin is still listed and timed, so its
  // value arrives even though nothing is drawn.
  Node* node = layer && scene().HasTemplate(templ) ? scene().Instantiate(templ, *layer, "FlyingCoin") : nullptr;
  c.node = node;
  const Vec2 layerOrigin = layer ? layer->WorldPosition() : Vec2{};
  c.start = goSpawnPoint ? goSpawnPoint->WorldPosition() : layerOrigin + _CoinSpawnPoint;
  Node* targetNode = veriduvi ? _sprVeriduviUI.get() : _sprCoinUI.get();
  // With no counter on screen the coin heads for a point 400 above its start.
  c.target = targetNode ? targetNode->WorldPosition() : c.start + Vec2{0, 400};

  float spriteScale = 1;
  Color labelColour = veriduvi ? kCreditGreen : kWhite;
  std::string text;
  auto plus = [](double v) { return "+" + GHSize::Pretty(v, "{0:0.##}"); };
  if (veriduvi) {
    spriteScale = uSpawn < 3 ? 1.5f : 2;
    text = Format("+{0}", uSpawn);
    c.drift = RandomRange(-100, -50);
    c.randX = RandomRange(0, 0.2f);
    // This is the length of one leg, and a flight has two: a value of 1 lands after two seconds,
    // the default of 0.5 after one.
    c.fAnimTime = 1;
    if (uSpawn > 5) ParticleSprayDeraravuv(node);
  } else {
    switch (mode) {
      case SpawnMode::normalTap: {
        const bool buff = _currentTapBuff != BuffTapType::none;
        text = plus(buff ? _biBuffTapValue : _biTapValue);
        if (buff) labelColour = kCreditGreen;
        break;
      }
      case SpawnMode::showPassive:
        text = plus(_biPassiveBTCAdjusted);
        break;
      case SpawnMode::spawnCoins:
        ParticleSprayCoins(node, false);
        c.fAnimTime = 1;
        // Here uSpawn is a number of seconds of income, worth at least one coin each. At 50 per
        // second, 120 gives 6000; at 0.5 per second it gives 120 rather than 60. The value is
        // fixed now, so a later change of income does not alter it.
        c.biPassiveBonus = std::max(_biPassiveBTCBase * double(uSpawn), double(uSpawn));
        if (uSpawn > GameVars::BoxBlastXLow) {
          spriteScale = 1.5f;
          _neighbours->PlaySound("CoinBonus");
          labelColour = kCreditGreen;
        } else {
          _neighbours->PlaySound("CoinNormal");
        }
        text = plus(c.biPassiveBonus);
        break;
      case SpawnMode::spawnCoinValue:
        ParticleSprayCoins(node, true);
        c.fAnimTime = 1;
        spriteScale = 1.5f;
        // The richer sound marks a reward worth at least 100 seconds of base income.
        _neighbours->PlaySound(biValue >= 100 * _biPassiveBTCBase ? "CoinBonus" : "CoinNormal");
        labelColour = kCreditGreen;
        text = plus(biValue);
        break;
      case SpawnMode::loseCoins:
        c.fAnimTime = 1;
        spriteScale = 1.5f;
        labelColour = kLossRed;
        // The value is passed in as a positive number; the sign is added here for the label and in
        // LandCoin for the balance.
        text = "-" + GHSize::Pretty(biValue, "{0:0.##}");
        break;
      default:
        break;  // spawnCoins100x: no label, no value
    }
    c.drift = RandomRange(-25, 25);
    c.randX = RandomRange(-0.1f, 0.3f);
  }
  // A spawn point to the right of world x 0 puts the label on the coin's left and makes the coin
  // drift left; other spawn points do the reverse.
  const bool labelOnLeft = goSpawnPoint && goSpawnPoint->WorldPosition().x > 0;
  if (goSpawnPoint) c.drift = labelOnLeft ? -25.0f : 25.0f;
  if (node) {
    node->SetWorldPosition(c.start);
    const int depth = mode == SpawnMode::normalTap || mode == SpawnMode::showPassive ? 100 : 120;
    if (Node* sprite = node->Find("Sprite")) {
      sprite->SetScale(spriteScale);
      if (auto* w = sprite->Get<Widget>()) {
        // Starts invisible; StepCoins fades the sprite in over the first half second.
        w->SetColour(kWhite.WithAlpha(0));
        w->SetDepth(depth);
      }
    }
    if (Node* labelNode = node->Find("Label")) {
      labelNode->SetPosition({labelOnLeft ? -21.0f : 21.0f, 0});
      if (auto* label = labelNode->Get<Label>()) {
        label->SetText(text);
        label->SetColour(labelColour);
        label->SetDepth(depth);
        // The text is anchored at the edge next to the coin, so a longer number grows away from
        // the sprite and does not cover it.
        label->SetPivot({labelOnLeft ? 1.0f : 0.0f, 0.5f});
      }
    }
  }
  _coins.push_back(std::move(coin));
}

// Moves the coins by their own clocks: one leg rising 100 units, then an equally long one to the
// counter. Coins without a node skip the drawing but land at the same time.
void PanelMain::StepCoins(float dt) {
  for (size_t i = 0; i < _coins.size();) {
    FlyingCoin& c = *_coins[i];
    c.t += dt;
    const float leg = c.fAnimTime;
    if (Node* node = c.node.get()) {
      const Vec2 risen = c.start + Vec2{c.drift, 100};
      if (c.t < leg) {
        node->SetWorldPosition(c.start + (risen - c.start) * OutSine(c.t / leg));
      } else {
        // Second leg: a curve over the middle point to the counter, shrinking on the way.
        const float u = OutSine((c.t - leg) / leg);
        // A coin with a spawn point of its own bends directly above the counter, without the
        // random sideways shift.
        const float randX = c.hasSpawnPoint ? 0 : c.randX;
        const Vec2 mid{c.target.x + randX * kWorldUnit, 0.65f * kWorldUnit};
        // Two blends mixed once more by u make a quadratic curve. It begins at the risen point,
        // ends at the target and is pulled towards mid without reaching it: at u = 0.5 the weights
        // are a quarter, a half and a quarter.
        const Vec2 a = risen + (mid - risen) * u, b = mid + (c.target - mid) * u;
        node->SetWorldPosition(a + (b - a) * u);
        // Shrinking ends 0.1 seconds before landing, at a scale of 0.6. A leg of 0.1 seconds or
        // less would make the divisor zero or negative, so it counts as fully shrunk.
        const float shrink = leg > 0.1f ? std::clamp((c.t - leg) / (leg - 0.1f), 0.0f, 1.0f) : 1.0f;
        node->SetScale(1 - 0.4f * OutSine(shrink));
        const bool clears = c.mode == SpawnMode::normalTap || c.mode == SpawnMode::showPassive ||
                            c.mode == SpawnMode::spawnCoins || c.mode == SpawnMode::spawnCoins100x;
        // Small amounts lose their label once the second leg begins; a count above 20 keeps it all
        // the way to the counter.
        if (clears && c.count <= 20)
          if (Node* labelNode = node->Find("Label"))
            if (auto* label = labelNode->Get<Label>()) label->SetText("");
      }
      if (Node* sprite = node->Find("Sprite"))
        if (auto* w = sprite->Get<Widget>()) w->SetAlpha(std::min(1.0f, c.t / 0.5f));
    }
    if (c.t >= 2 * leg) {
      // The coin leaves the list before it lands, because landing saves a sum that includes
      // PendingVeriduvi. The erase moves the next coin into slot i, so the index stays put.
      std::unique_ptr<FlyingCoin> landed = std::move(_coins[i]);
      _coins.erase(_coins.begin() + long(i));
      LandCoin(*landed);
      continue;
    }
    ++i;
  }
}

void PanelMain::LandCoin(FlyingCoin& c) {
  if (Node* node = c.node.get()) node->Destroy();
  // Coins that are just for show, such as the passive income ones, end here: the node is gone and
  // nothing is credited.
  if (!c.giveValue) return;
  switch (c.mode) {
    case SpawnMode::normalTap:
      TapNewAdd();
      break;
    case SpawnMode::spawnVeriduvi:
      VeriduviChange(c.source, c.uSpawn);
      break;
    case SpawnMode::spawnCoins:
      // Blasts, losses and fixed values go through BitcoinChange, so amounts of 100 or more are
      // spread once again after landing.
      BitcoinChange(c.biPassiveBonus);
      break;
    case SpawnMode::loseCoins:
      BitcoinChange(-c.biValue);
      break;
    case SpawnMode::spawnCoinValue:
      BitcoinChange(c.biValue);
      break;
    default:
      break;
  }
}

// Sums what the balance has yet to receive: the queue plus the coins in flight, with losses taken
// off. A queue of 300, a blast of 50 and a loss of 20 give 330. The cases must match those in
// LandCoin, so a new mode that pays coins belongs in both. Taps are valued at the current tap
// value, as they would be if they landed now.
double PanelMain::PendingCoins() const {
  double total = 0;
  for (double part : _biAddValues) total += part;
  for (const auto& c : _coins) {
    if (!c->giveValue) continue;
    switch (c->mode) {
      case SpawnMode::normalTap:
        total += _currentTapBuff != BuffTapType::none ? _biBuffTapValue : _biTapValue;
        break;
      case SpawnMode::spawnCoins:
        total += c->biPassiveBonus;
        break;
      case SpawnMode::loseCoins:
        total -= c->biValue;
        break;
      case SpawnMode::spawnCoinValue:
        total += c->biValue;
        break;
      default:
        break;
    }
  }
  return total;
}

int64_t PanelMain::PendingVeriduvi() const {
  int64_t total = 0;
  for (const auto& c : _coins)
    if (c->giveValue && c->mode == SpawnMode::spawnVeriduvi) total += c->uSpawn;
  return total;
}

int PanelMain::CoinsInFlight() const { return int(_coins.size()); }

// Brings everything under way into the balance at once. Coins land before the queue is emptied,
// because landing can add to the queue; the other way round those parts would stay behind.
void PanelMain::SettleInFlight() {
  // The list is emptied first, so PendingVeriduvi sees none of these coins while they land. Saves
  // made along the way may therefore be short of the later ones, and the last Veriduvi to land
  // stores the full sum.
  std::vector<std::unique_ptr<FlyingCoin>> coins = std::move(_coins);
  _coins.clear();
  for (auto& c : coins) LandCoin(*c);
  for (double part : _biAddValues) _currentBTC += part;
  _biAddValues.clear();
  UpdateBTCDisplay();
}

// Clears the flights and the queue without paying any bitcoins. With creditVeriduvi set, Veriduvi
// still land and are credited if they carry value; LandCoin removes their nodes, and the other
// branch removes the rest.
void PanelMain::DespawnAllCoins(bool creditVeriduvi) {
  std::vector<std::unique_ptr<FlyingCoin>> coins = std::move(_coins);
  _coins.clear();
  for (auto& c : coins) {
    if (creditVeriduvi && c->mode == SpawnMode::spawnVeriduvi) {
      LandCoin(*c);
    } else if (Node* node = c->node.get()) {
      node->Destroy();
    }
  }
  _biAddValues.clear();
}

}  // namespace gh
