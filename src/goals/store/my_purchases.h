// The game's side of the purchase service. Store pages ask it for price texts and purchases; it starts the service
// once consent is given, keeps the bundle page's mark of a bundle bought just now (set for every bundle purchase
// started, cleared when one is cancelled or fails), and hands every completed or restored product to the one
// dispatch, AwardItemNext, which routes it to the feature that grants it. A completed grant is flushed to the save at
// once. The service gives back lasting products on a fresh install; what those grants would announce while the
// first play runs is gathered in RestoredList and told once, after the character is made.
#pragma once

#include <functional>
#include <string>

#include "core/iap_sku.h"
#include "core/iap_source.h"
#include "core/singleton.h"
#include "goals/store/purchase_service.h"

namespace gh {

class MyPurchases : public Singleton<MyPurchases>, public PurchaseListener {
 public:
  // The service to use; the scene gives the local store. Without one nothing can be bought.
  void SetService(PurchaseService* service) { _service = service; }

  void Start() override;

  // Called when the online services start, last of them (after consent).
  void OnServicesStart();
  bool started() const { return _started; }

  // The price text of a product, or empty while none is known.
  std::string GetLocalizedPrice(IAPsku sku) const;
  bool Busy() const { return _service && _service->Busy(); }
  void Buy(IAPsku sku, IAPSource source);

  static void AwardItemNext(IAPsku sku);
  // Adds one line to the restored-purchases list.
  static void AddRestored(const std::string& line);
  // Tells the player once what a fresh install got back.
  void ShowRestoredList();

  std::string RestoredList;
  bool debugLogging = false;

  void OnPurchaseCompleted(IAPsku sku) override;
  void OnPurchaseFailed(IAPsku sku, const std::string& reason, bool cancelled) override;
  void OnPurchaseRestored(IAPsku sku) override;

 private:
  static void GrantPremiumSpin();
  PurchaseService* _service = nullptr;
  bool _started = false;
};

}  // namespace gh
