/*
 * Stands between the store pages and the purchase service. Start only subscribes; the service is
 * initialised in OnServicesStart, with this object as its listener, and until then Buy is refused
 * and prices are empty. Results come back through the listener methods: completed and restored
 * products both go to AwardItemNext and then to disk, while a failure grants nothing.
 */
#include "goals/store/my_purchases.h"

#include "core/d.h"
#include "core/encrypted_settings.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "economy/store/app_get_deraravuv.h"
#include "economy/store/app_supercharge.h"
#include "engine/base/enum_names.h"
#include "events/app_casino.h"
#include "events/welcome_bundle_manager.h"
#include "goals/store/app_store_bundle.h"
#include "goals/store/app_store_pets.h"
#include "services/quorvel_analytics.h"

namespace gh {

void MyPurchases::Start() {
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny())
    hub->OnServicesStart.Subscribe(*this, &MyPurchases::OnServicesStart);
}

void MyPurchases::OnServicesStart() {
  // A repeated call does nothing. Without a service _started stays false, so a call after
  // SetService can still start it.
  if (_started || !_service) return;
  _started = true;
  _service->Init(*this);
  // The platform hands back what the player owns when the game is installed afresh: a save in its first play.
  const PanelMain* main = PanelMain::InstanceIfAny();
  // Restoring has to follow Init, which hands over the listener that receives the restored
  // products.
  if (main && main->_isFirstPlay) _service->RestorePurchases();
}

std::string MyPurchases::GetLocalizedPrice(IAPsku sku) const {
  return _started && _service ? _service->LocalizedPrice(sku) : std::string();
}

// Both refusals return before the bundle mark is set, so a request that never reaches the service
// leaves no mark behind.
void MyPurchases::Buy(IAPsku sku, IAPSource source) {
  if (!_started || !_service) {
    D::LogW("MyPurchases: the store is not started; {0} not bought", EnumName(sku));
    return;
  }
  if (_service->Busy()) {
    D::LogW("MyPurchases: a purchase is still open; {0} not asked", EnumName(sku));
    return;
  }
  // A bundle bought now, wherever the purchase was started, gets the whole bundle, not a restore.
  if (sku == IAPsku::Sku_WelcomeBundle1)
    if (AppStoreBundle* page = AppStoreBundle::Instance()) page->ClickedBuy = true;
  if (debugLogging) D::LogD("MyPurchases: Buy {0} from {1}", EnumName(sku), EnumName(source));
  _service->Buy(sku, source);
}

void MyPurchases::OnPurchaseCompleted(IAPsku sku) {
  AwardItemNext(sku);
  // What was paid for is on disk before anything else can happen.
  MySettings::SaveToDisk();
}

void MyPurchases::OnPurchaseFailed(IAPsku sku, const std::string& reason, bool cancelled) {
  // A mark left standing would let a later restore of the bundle pass for a purchase.
  if (sku == IAPsku::Sku_WelcomeBundle1)
    if (AppStoreBundle* page = AppStoreBundle::Instance()) page->ClickedBuy = false;
  D::LogD("MyPurchases: {0} not bought: {1}", EnumName(sku), reason);
  PanelMain* main = PanelMain::InstanceIfAny();
  // A player who cancelled gets no popup; the log line above is written either way.
  if (cancelled || !main) return;
  main->neighbours().ShowPopup({.style = "Phone",
                                .title = "PURCHASE FAILED",
                                .text = "Nothing was bought and nothing was charged.\n\n" + reason,
                                .button2 = "OK!"});
}

void MyPurchases::OnPurchaseRestored(IAPsku sku) {
  // The grant comes before the save, so that the file written holds the restored product.
  AwardItemNext(sku);
  MySettings::SaveToDisk();
}

// Lines are joined as they come, so the caller supplies its own line break.
void MyPurchases::AddRestored(const std::string& line) {
  if (MyPurchases* self = InstanceIfAny()) self->RestoredList += line;
}

void MyPurchases::ShowRestoredList() {
  if (RestoredList.empty()) return;
  // Taking the text out empties the member, so a second call finds nothing and returns early.
  const std::string list = std::exchange(RestoredList, {});
  if (PanelMain* main = PanelMain::InstanceIfAny())
    main->neighbours().ShowPopup({.style = "Phone",
                                  .title = "PURCHASES RESTORED",
                                  .text = "Welcome back! These purchases are yours again:\n\n" + list,
                                  .button2 = "OK!"});
}

void MyPurchases::GrantPremiumSpin() {
  // The casino spins it at once while it is open, else keeps it; without a casino the spin waits among the
  // premium spins owned, where the casino finds it.
  if (AppCasino* casino = AppCasino::Instance()) {
    casino->OnPurchaseSpin();
    return;
  }
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  EncryptedSettings& saved = main->encryptedSettings();
  // Waiting spins add up: with 2 stored, another purchase stores 3.
  saved.SettingSavePrefsEnc(SaveKeys::premiumSpinOwned, saved.SettingLoadPrefsEnc(SaveKeys::premiumSpinOwned, 0) + 1);
}

// Being static, it can be called without the object; the instance is looked up for the debug
// switch alone.
void MyPurchases::AwardItemNext(IAPsku sku) {
  const MyPurchases* self = InstanceIfAny();
  if (self && self->debugLogging) D::LogD("MyPurchases: AwardItemNext {0}", EnumName(sku));
  // Values 1 to 25 pass, while 0 and 26 are logged and dropped. Without this test an unknown
  // number would reach the default case and be handed to the Deraravuv packs. A product numbered
  // above 25 needs the limit raised as well as a case.
  if (int(sku) <= 0 || int(sku) > 25) {
    D::LogW("Purchases: AwardItemNext - Unhandled SKU: {0}", EnumName(sku));
    return;
  }
  AppSupercharge* supercharge = AppSupercharge::Instance();
  switch (sku) {
    case IAPsku::Sku_PremiumSpin:
      GrantPremiumSpin();
      break;
    case IAPsku::Sku_AutoMiner1:
    case IAPsku::Sku_AutoMiner2:
    case IAPsku::Sku_AutoMiner3:
    case IAPsku::Sku_AutoMiner4:
    case IAPsku::Sku_AutoMiner5:
    case IAPsku::Sku_AutoMiner6:
      if (supercharge) supercharge->OnAutoClickerPurchased(sku);
      break;
    case IAPsku::Sku_CoinDoubler:
    case IAPsku::Sku_CoinDoubler2:
      if (supercharge) supercharge->OnCoinDoublerPurchased(sku);
      break;
    case IAPsku::Sku_HbDoubler:
      if (supercharge) supercharge->OnHbDoublerPurchased();
      break;
    case IAPsku::Sku_Cat:
      if (AppStorePets* pets = AppStorePets::Instance()) pets->OnCatIAPPurchased();
      break;
    case IAPsku::Sku_OfflinePerm1:
    case IAPsku::Sku_OfflinePerm2:
    case IAPsku::Sku_OfflinePerm3:
    case IAPsku::Sku_OfflinePerm4:
      if (supercharge) supercharge->OnOfflinePermPurchased(sku);
      break;
    case IAPsku::Sku_CardMaster:
      if (supercharge) supercharge->OnCardMasterPurchased();
      break;
    case IAPsku::Sku_WelcomeBundle1:
      if (WelcomeBundleManager* bundle = WelcomeBundleManager::Instance()) bundle->OnBundlePurchased();
      break;
    // A valid product without a case of its own is treated as a Deraravuv pack, so a new product
    // of another kind must get its case above.
    default:
      if (AppGetDeraravuv* packs = AppGetDeraravuv::Instance()) packs->OnPurchaseSucceded(sku);
      break;
  }
}

}  // namespace gh
