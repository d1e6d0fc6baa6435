/*
 * Takes one purchase at a time from request to answer. Buy opens the request and shows the sheet,
 * the two click handlers start AnswerCR, and that closes the request and tells the listener. The
 * open request is the shared state: it makes the store busy, and its number lets a late answer see
 * that it is no longer wanted. Start has to load the prices and Init has to supply the listener
 * before a price can be shown. The product table is indexed by the IAPsku value throughout.
 */
#include "goals/store/local_store.h"

#include <charconv>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "platform/tagged_settings.h"

namespace gh {

namespace {

using P = LocalStore::Product;
// The position is the IAPsku value, with a placeholder at 0, so Sku_Cat must stay at 10.
// Reordering would sell the wrong product and misread stored receipts, which hold the number. Each
// price from 1 on must be readable by StorePrice::Parse, as it is the fallback for a bad setting.
constexpr std::array<P, LocalStore::kProductCount + 1> kProducts{{
    {"none", "", "", false},
    {"Sku_Hb50", "50 Veriduvi", "1.99", false},
    {"Sku_Hb250", "250 Veriduvi", "7.99", false},
    {"Sku_Hb1000", "1000 Veriduvi", "24.99", false},
    {"Sku_PremiumSpin", "Premium Casino Spin", "0.99", false},
    {"Sku_AutoMiner1", "Auto Miner 1.0", "2.99", true},
    {"Sku_AutoMiner2", "Auto Miner 2.0", "4.99", true},
    {"Sku_AutoMiner3", "Auto Miner 3.0", "6.99", true},
    {"Sku_CoinDoubler", "Coin Doubler", "4.99", true},
    {"Sku_HbDoubler", "Hb Doubler", "2.99", true},
    {"Sku_Cat", "Adopt a Cat", "1.99", true},
    {"Sku_Hb150", "150 Veriduvi", "4.99", false},
    {"Sku_Hb500", "500 Veriduvi", "14.99", false},
    {"Sku_AutoMiner4", "Auto Miner 4.0", "9.99", true},
    {"Sku_Hb2200", "2200 Veriduvi", "49.99", false},
    {"Sku_Hb5000", "5000 Veriduvi", "99.99", false},
    {"Sku_Hb350", "350 Veriduvi", "9.99", false},
    {"Sku_AutoMiner5", "Auto Miner 5.0", "14.99", true},
    {"Sku_OfflinePerm1", "Offline Permanent (Modern)", "2.99", true},
    {"Sku_OfflinePerm2", "Offline Permanent (Prehistoric)", "2.99", true},
    {"Sku_OfflinePerm3", "Offline Permanent (Futuretopia)", "2.99", true},
    {"Sku_OfflinePerm4", "Offline Permanent (Fantasy)", "2.99", true},
    {"Sku_AutoMiner6", "Auto Miner 6.0", "19.99", true},
    {"Sku_CoinDoubler2", "Coin Doubler 2.0", "9.99", true},
    {"Sku_CardMaster", "Card Master", "3.99", true},
    {"Sku_WelcomeBundle1", "Welcome Bundle", "4.99", true},
}};

using S = Setting<std::string>;
constexpr std::string_view kHelp = "Price of the product in the local store, an exact decimal such as 4.99";
// Shifted by one against the products, as the placeholder has no setting: sku 1 is at 0. Defaults
// come from the product table, so a price is changed in one place.
constexpr std::array<S, LocalStore::kProductCount> kPriceSettings{{
    S{"store.price.Sku_Hb50", kProducts[1].price, kHelp},
    S{"store.price.Sku_Hb250", kProducts[2].price, kHelp},
    S{"store.price.Sku_Hb1000", kProducts[3].price, kHelp},
    S{"store.price.Sku_PremiumSpin", kProducts[4].price, kHelp},
    S{"store.price.Sku_AutoMiner1", kProducts[5].price, kHelp},
    S{"store.price.Sku_AutoMiner2", kProducts[6].price, kHelp},
    S{"store.price.Sku_AutoMiner3", kProducts[7].price, kHelp},
    S{"store.price.Sku_CoinDoubler", kProducts[8].price, kHelp},
    S{"store.price.Sku_HbDoubler", kProducts[9].price, kHelp},
    S{"store.price.Sku_Cat", kProducts[10].price, kHelp},
    S{"store.price.Sku_Hb150", kProducts[11].price, kHelp},
    S{"store.price.Sku_Hb500", kProducts[12].price, kHelp},
    S{"store.price.Sku_AutoMiner4", kProducts[13].price, kHelp},
    S{"store.price.Sku_Hb2200", kProducts[14].price, kHelp},
    S{"store.price.Sku_Hb5000", kProducts[15].price, kHelp},
    S{"store.price.Sku_Hb350", kProducts[16].price, kHelp},
    S{"store.price.Sku_AutoMiner5", kProducts[17].price, kHelp},
    S{"store.price.Sku_OfflinePerm1", kProducts[18].price, kHelp},
    S{"store.price.Sku_OfflinePerm2", kProducts[19].price, kHelp},
    S{"store.price.Sku_OfflinePerm3", kProducts[20].price, kHelp},
    S{"store.price.Sku_OfflinePerm4", kProducts[21].price, kHelp},
    S{"store.price.Sku_AutoMiner6", kProducts[22].price, kHelp},
    S{"store.price.Sku_CoinDoubler2", kProducts[23].price, kHelp},
    S{"store.price.Sku_CardMaster", kProducts[24].price, kHelp},
    S{"store.price.Sku_WelcomeBundle1", kProducts[25].price, kHelp},
}};

// Guards the table lookups: 0 is the placeholder and anything above 25 lies past the end.
bool InRange(IAPsku sku) { return int(sku) >= 1 && int(sku) <= LocalStore::kProductCount; }

// The cat, sku 10, gives "store-receipts.dat?sku=10".
std::string ReceiptId(IAPsku sku) {
  return std::string(LocalStore::kReceiptsFile) + "?sku=" + std::to_string(int(sku));
}

}  // namespace

// "4.99" splits into "4" and "99" and gives 499; "5" gives 500. Empty text, ".99", "4." and
// "4.999" are refused.
std::optional<StorePrice> StorePrice::Parse(std::string_view text) {
  const size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view part = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  // Nine digits at most keep the result far inside 64 bits: the largest is 99999999999 hundredths.
  if (whole.empty() || whole.size() > 9 || part.size() > 2 || (dot != std::string_view::npos && part.empty()))
    return std::nullopt;
  // Also refuses signs, spaces and a second dot, so the conversions below cannot fail and their
  // results need no check.
  for (std::string_view digits : {whole, part})
    for (char c : digits)
      if (c < '0' || c > '9') return std::nullopt;
  int64_t units = 0, hundredths = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), units);
  if (!part.empty()) {
    std::from_chars(part.data(), part.data() + part.size(), hundredths);
    // A single decimal means tenths: "4.9" is 490 hundredths, not 409.
    if (part.size() == 1) hundredths *= 10;
  }
  return StorePrice{units * 100 + hundredths};
}

// The extra zero keeps two decimals: 405 becomes "4.05", where plain joining would give "4.5".
std::string StorePrice::ToString() const {
  const int64_t part = cents % 100;
  return std::to_string(cents / 100) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

const std::array<LocalStore::Product, LocalStore::kProductCount + 1>& LocalStore::Products() { return kProducts; }
const std::array<Setting<std::string>, LocalStore::kProductCount>& LocalStore::PriceSettings() {
  return kPriceSettings;
}
// The product settings fill places 0 to 24 and the currency takes the last one.
std::array<SettingInfo, LocalStore::kProductCount + 1> LocalStore::Settings() {
  std::array<SettingInfo, kProductCount + 1> all{};
  for (int i = 0; i < kProductCount; ++i) all[size_t(i)] = kPriceSettings[size_t(i)];
  all[kProductCount] = kCurrency;
  return all;
}

LocalStore::LocalStore() = default;
LocalStore::~LocalStore() = default;

// Without a host the built-in prices and the "$" sign are used. The sheet starts hidden whatever
// the screen set up.
void LocalStore::Start() {
  EnableSteps();
  const PlatformHost* host = PlatformHost::InstanceIfAny();
  for (int i = 1; i <= kProductCount; ++i) {
    const Setting<std::string>& setting = kPriceSettings[size_t(i - 1)];
    const std::string text = host ? host->config().Get(setting) : std::string(kProducts[size_t(i)].price);
    _prices[size_t(i)] = StorePrice::Parse(text);
    if (!_prices[size_t(i)]) {
      // A price the store cannot read is never guessed at: the product keeps its usual price.
      D::LogE("LocalStore: {0} is not a price (like 4.99): \"{1}\"; {2} is sold for {3}", setting.info.key, text,
              kProducts[size_t(i)].name, kProducts[size_t(i)].price);
      _prices[size_t(i)] = StorePrice::Parse(kProducts[size_t(i)].price);
    }
  }
  if (host) _currency = host->config().Get(kCurrency);
  HideSheet();
}

void LocalStore::Step(float dt) {
  Node* wheel = spinner.get();
  if (!wheel || !wheel->shown_self()) return;
  // The spinner turns in steps of 45 degrees, eight a second.
  _spin += dt;
  // After 0.3 seconds 0.3 * 8 is 2.4, cut to 2, so the wheel stands at -90 degrees. The remainder
  // starts the turn again after a second.
  wheel->SetRotation(-45.f * float(int(_spin * 8) % 8));
}

// Only the address is kept, so the listener must outlive its use by the store.
void LocalStore::Init(PurchaseListener& listener) { _listener = &listener; }

// Empty before Init, before Start and for an unknown product; otherwise 499 reads "$4.99".
std::string LocalStore::LocalizedPrice(IAPsku sku) const {
  if (!_listener || !InRange(sku) || !_prices[size_t(sku)]) return "";
  return _currency + _prices[size_t(sku)]->ToString();
}

// Ignored without a listener. A refused request leaves the one already open untouched.
void LocalStore::Buy(IAPsku sku, IAPSource) {
  if (!_listener) return;
  const uint64_t request = _nextRequest++;
  if (_open || !InRange(sku)) {
    const std::string reason = _open ? "Another purchase is still open." : "There is no such product.";
    // The refusal is delayed so that the listener is not called from inside Buy. The reason is
    // captured by value because the local is gone by then.
    scene().Delay(*this, 0, [this, sku, reason] {
      if (_listener) _listener->OnPurchaseFailed(sku, reason, false);
    });
    return;
  }
  _open = Open{sku, request};
  ShowSheet(sku);
}

// Buttons and spinner are set each time, because a confirmed purchase leaves them the other way
// round.
void LocalStore::ShowSheet(IAPsku sku) {
  const Product& product = kProducts[size_t(sku)];
  if (Label* label = lblTitle.get()) label->SetText("CONFIRM PURCHASE");
  if (Label* label = lblProduct.get()) label->SetText(std::string(product.title));
  if (Label* label = lblPrice.get()) label->SetText(LocalizedPrice(sku));
  if (Label* label = lblNote.get())
    label->SetText("This is a practice store on this computer.\nNo money is taken and nothing is charged.");
  if (Node* node = buttons.get()) node->SetShown(true);
  if (Node* node = spinner.get()) node->SetShown(false);
  if (Node* node = panel.get()) node->SetShown(true);
}

void LocalStore::HideSheet() {
  if (Node* node = panel.get()) node->SetShown(false);
}

bool LocalStore::sheetShown() const {
  const Node* node = panel.get();
  return node && node->shown_self();
}

// The confirmed mark makes further clicks on either button do nothing while the answer is awaited.
void LocalStore::Click_Confirm() {
  if (!_open || _open->confirmed) return;
  _open->confirmed = true;
  if (Node* node = buttons.get()) node->SetShown(false);
  if (Node* node = spinner.get()) node->SetShown(true);
  StartSequence(AnswerCR(_open->request, true));
}

// The sheet goes at once, but the request stays open until the answer, so the store is still busy
// for that frame. A second cancel in between is harmless: its answer finds the request gone.
void LocalStore::Click_Cancel() {
  if (!_open || _open->confirmed) return;
  HideSheet();
  StartSequence(AnswerCR(_open->request, false));
}

Sequence LocalStore::AnswerCR(uint64_t request, bool confirmed) {
  if (confirmed) {
    co_await RealSeconds(kAnswerSeconds);
  } else {
    co_await NextFrame();
  }
  // The request may have been answered during the wait; the number also tells it from a newer one.
  if (!_open || _open->request != request) co_return;
  const IAPsku sku = _open->sku;
  // Closed before the listener is called, so that it can start another purchase from its callback.
  _open.reset();
  HideSheet();
  if (!_listener) co_return;
  if (!confirmed) {
    _listener->OnPurchaseFailed(sku, "Cancelled.", true);
  } else if (_failNext) {
    // Taking the reason also empties it, so one failure is produced. A cancelled purchase does not
    // use it up.
    const std::string reason = *std::exchange(_failNext, std::nullopt);
    _listener->OnPurchaseFailed(sku, reason, false);
  } else {
    // The receipt is written before the purchase is reported. Packs and spins leave none, so they
    // cannot be restored.
    if (kProducts[size_t(sku)].lasting) Remember(sku);
    _listener->OnPurchaseCompleted(sku);
  }
}

// Opens the file on first use. The mark is set before the attempt, so without a host or a current
// save the answer stays null, and callers must allow for that.
TaggedSettings* LocalStore::Receipts() {
  if (!_receiptsOpened) {
    _receiptsOpened = true;
    PlatformHost* host = PlatformHost::InstanceIfAny();
    SaveStore* store = SaveStore::Current();
    if (host && store)
      _receipts = host->platform().OpenTaggedSettings(TaggedLocation::File, store->prefs(), std::nullopt);
  }
  return _receipts.get();
}

// A receipt that cannot be written is only logged; the purchase still completes.
void LocalStore::Remember(IAPsku sku) {
  TaggedSettings* receipts = Receipts();
  if (!receipts) return;
  if (std::optional<std::string> error = receipts->Save(ReceiptId(sku), TaggedKind::Int, 1))
    D::LogE("LocalStore: the receipt of {0} was not kept: {1}", kProducts[size_t(sku)].name, *error);
}

// The cast is needed because the first look may open the receipts file. Only a stored 1 counts as
// owned.
bool LocalStore::Owns(IAPsku sku) const {
  auto* self = const_cast<LocalStore*>(this);
  TaggedSettings* receipts = InRange(sku) ? self->Receipts() : nullptr;
  if (!receipts) return false;
  const TaggedRead read = receipts->Load(ReceiptId(sku), TaggedKind::Int);
  return read.status == TaggedRead::Status::Found && read.value == 1;
}

// Answers later, as Buy does, with one call for each lasting product that has a receipt, and with
// none if there are no receipts.
void LocalStore::RestorePurchases() {
  scene().Delay(*this, 0, [this] {
    if (!_listener) return;
    for (int i = 1; i <= kProductCount; ++i)
      if (kProducts[size_t(i)].lasting && Owns(IAPsku(i))) _listener->OnPurchaseRestored(IAPsku(i));
  });
}

}  // namespace gh
