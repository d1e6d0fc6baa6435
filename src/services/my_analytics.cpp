/*
 * Turns static calls into events on the single instance, so callers need not know which services
 * listen. A call made before consent, or while there is no instance, is dropped and not kept for
 * later.
 */
#include "services/my_analytics.h"

#include "services/gdpr_accept.h"

namespace gh {

namespace {
// The instance, only once consent is given.
MyAnalytics* Consented() { return GDPRAccept::isAccepted() ? MyAnalytics::InstanceIfAny() : nullptr; }
}  // namespace

void MyAnalytics::DesignEvent(const std::string& eventName) {
  if (MyAnalytics* self = Consented()) self->OnDesignEvent.Raise(eventName);
}

void MyAnalytics::AttributionPurchaseVerified(float amount, const std::string& currency, const std::string& sku,
                                              const std::string& source, bool wasOutOfMoney) {
  MyAnalytics* self = Consented();
  if (!self) return;
  // The purchase details keep their own types here, including the bool; a listener that needs text
  // converts them itself.
  AnalyticsDataMap parameters{{"sku", {sku}}, {"source", {source}}, {"outofmoney", {wasOutOfMoney}}};
  self->OnSocialNetPurchase.Raise(amount, currency, parameters);
}

void MyAnalytics::EngineCustomEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData) {
  MyAnalytics* self = Consented();
  if (!self) return;
  AnalyticsDataMap data;
  // The source is a sorted map, so listeners receive the parameters in key order.
  for (const auto& [key, value] : eventData) data.emplace_back(key, AnalyticsValue{value});
  self->OnEngineCustomEvent.Raise(eventName, data);
}

void MyAnalytics::SetUserInfo(AnalyticsGender gender, int birthYear) {
  if (MyAnalytics* self = Consented()) self->OnUserInfo.Raise(gender, birthYear);
}

}  // namespace gh
