// The purchase service of a machine without a platform store: a price list from the settings and a sheet of our own
// for every request, which says plainly that no money is taken. Confirming buys the product, cancelling buys
// nothing; either way the answer comes on a later frame, and the store is busy until then. It keeps a receipt of
// every lasting product (upgrades, the cat, the bundle; never packs of Veriduvi or spins) in a file of its own
// beside the save, so that a fresh save gets them back. It can be told to fail the next purchase.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/scene/handle.h"
#include "goals/store/purchase_service.h"
#include "platform/config.h"

namespace gh {

class Button;
class Label;
class Node;
class TaggedSettings;

// A price in hundredths, read from and written as an exact decimal ("4.99"), never through a float.
struct StorePrice {
  int64_t cents = 0;
  // Whole units with at most two decimals; nothing for any other text.
  static std::optional<StorePrice> Parse(std::string_view text);
  std::string ToString() const;  // "4.99"
};

class LocalStore : public Singleton<LocalStore>, public PurchaseService {
 public:
  static constexpr int kProductCount = 25;
  struct Product {
    std::string_view name;  // the IAPsku member, also the setting's last part
    std::string_view title;
    std::string_view price;
    bool lasting;
  };
  static const std::array<Product, kProductCount + 1>& Products();
  static const std::array<Setting<std::string>, kProductCount>& PriceSettings();
  static std::array<SettingInfo, kProductCount + 1> Settings();
  static constexpr Setting<std::string> kCurrency{"store.currency", "$", "Written before every store price"};
  // The answer waits this long after a confirmation, as a store does while it talks to its server.
  static constexpr float kAnswerSeconds = 0.6f;
  static constexpr std::string_view kReceiptsFile = "store-receipts.dat";

  // Set by the screen.
  Handle<Node> panel;
  Handle<Label> lblTitle, lblProduct, lblPrice, lblNote;
  Handle<Node> spinner, buttons;

  LocalStore();
  ~LocalStore() override;

  void Start() override;
  void Step(float dt) override;

  void Init(PurchaseListener& listener) override;
  std::string LocalizedPrice(IAPsku sku) const override;
  bool Busy() const override { return _open.has_value(); }
  void Buy(IAPsku sku, IAPSource source) override;
  void RestorePurchases() override;

  void Click_Confirm();
  void Click_Cancel();

  // For tests and developer tools: the next confirmed purchase fails with this reason.
  void FailNextPurchase(std::string reason) { _failNext = std::move(reason); }
  bool Owns(IAPsku sku) const;
  bool sheetShown() const;

 private:
  struct Open {
    IAPsku sku;
    uint64_t request;
    bool confirmed = false;
  };
  Sequence AnswerCR(uint64_t request, bool confirmed);
  void ShowSheet(IAPsku sku);
  void HideSheet();
  void Remember(IAPsku sku);
  TaggedSettings* Receipts();

  PurchaseListener* _listener = nullptr;
  std::array<std::optional<StorePrice>, kProductCount + 1> _prices{};
  std::string _currency = "$";
  std::optional<Open> _open;
  uint64_t _nextRequest = 1;
  std::optional<std::string> _failNext;
  std::unique_ptr<TaggedSettings> _receipts;
  bool _receiptsOpened = false;
  float _spin = 0;
};

}  // namespace gh
