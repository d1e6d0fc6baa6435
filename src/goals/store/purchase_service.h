// What the store needs of a platform's purchase service: a price text per product, a purchase that answers later
// (completed, or failed or cancelled), and the products the player already owns, handed back on a fresh install.
// Every answer comes on a later frame, on the main thread.
#pragma once

#include <string>

#include "core/iap_sku.h"
#include "core/iap_source.h"

namespace gh {

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnPurchaseCompleted(IAPsku sku) = 0;
  // Cancelled by the player, refused or failed: nothing was bought.
  virtual void OnPurchaseFailed(IAPsku sku, const std::string& reason, bool cancelled) = 0;
  virtual void OnPurchaseRestored(IAPsku sku) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void Init(PurchaseListener& listener) = 0;
  // The price as the player's store writes it ("$4.99"), or empty while the service does not know one.
  virtual std::string LocalizedPrice(IAPsku sku) const = 0;
  // A purchase is open: further requests are refused until it has answered.
  virtual bool Busy() const = 0;
  virtual void Buy(IAPsku sku, IAPSource source) = 0;
  virtual void RestorePurchases() = 0;
};

}  // namespace gh
