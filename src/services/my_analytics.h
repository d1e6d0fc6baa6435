// The consent-gated direct calls that do not go through the adapters: a design event, a purchase attribution, a
// custom event and user data. Each does nothing before consent; the services that carry them subscribe here.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/scene/event.h"
#include "services/quorvel_analytics_types.h"

namespace gh {

enum class AnalyticsGender : int32_t { Male = 0, Female = 1, Unknown = 2 };

class MyAnalytics : public Singleton<MyAnalytics> {
 public:
  void OnGDPRDone() {}

  static void DesignEvent(const std::string& eventName);
  static void AttributionPurchaseVerified(float amount, const std::string& currency, const std::string& sku,
                                          const std::string& source, bool wasOutOfMoney);
  static void EngineCustomEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData);
  static void SetUserInfo(AnalyticsGender gender, int birthYear);

  // What reaches the services once consent is given.
  Event<const std::string&> OnDesignEvent;
  Event<float, const std::string&, const AnalyticsDataMap&> OnSocialNetPurchase;
  Event<const std::string&, const AnalyticsDataMap&> OnEngineCustomEvent;
  Event<AnalyticsGender, int> OnUserInfo;
};

}  // namespace gh
