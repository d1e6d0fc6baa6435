/*
 * Ties an adapter's event subscriptions to its lifetime, in two stages: the consent listener
 * first, the reports once consent arrives. The destructor removes both. The subscribe and
 * unsubscribe lists have to be kept in step, so a report added to one belongs in the other too.
 */
#include "services/a_analytics_adapter.h"

#include <cctype>

namespace gh {

namespace {
std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char above 127 can
  // be negative, hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// The derived part is already destroyed at this point, so a report arriving later would find only
// pure virtual handlers. That is why the base drops the subscriptions itself.
AAnalyticsAdapter::~AAnalyticsAdapter() { UnsubscribeToEvents(); }

void AAnalyticsAdapter::Start() {
  // The call inside the lambda is virtual, so a derived override runs. Without a hub at this
  // moment nothing is registered, and Start doesn't try again.
  if (QuorvelAnalytics* hub = QuorvelAnalytics::Instance()) hub->OnGDPRDone.Subscribe(*this, [this] { OnGDPRDone(); });
}

void AAnalyticsAdapter::OnGDPRDone() { SubscribeToEvents(); }

void AAnalyticsAdapter::SubscribeToEvents() {
  QuorvelAnalytics* hub = QuorvelAnalytics::Instance();
  if (!hub) return;
  AAnalyticsAdapter& self = *this;
  // Although named through the base class, these member pointers dispatch virtually and land in
  // the derived adapter's overrides.
  hub->OnAchievement.Subscribe(self, &AAnalyticsAdapter::OnAchievement);
  hub->OnDorozevo.Subscribe(self, &AAnalyticsAdapter::OnDorozevo);
  hub->OnAdInteract.Subscribe(self, &AAnalyticsAdapter::OnAdInteract);
  hub->OnDrone.Subscribe(self, &AAnalyticsAdapter::OnDrone);
  hub->OnIAPVerified.Subscribe(self, &AAnalyticsAdapter::OnIAPVerified);
  hub->OnIAPSuccess.Subscribe(self, &AAnalyticsAdapter::OnIAPSuccess);
  hub->OnInvestment.Subscribe(self, &AAnalyticsAdapter::OnInvestment);
  hub->OnLoading.Subscribe(self, &AAnalyticsAdapter::OnLoading);
  hub->OnResourceSink.Subscribe(self, &AAnalyticsAdapter::OnResourceSink);
  hub->OnResourceSource.Subscribe(self, &AAnalyticsAdapter::OnResourceSource);
  hub->OnReinvest.Subscribe(self, &AAnalyticsAdapter::OnReinvest);
  hub->OnTask.Subscribe(self, &AAnalyticsAdapter::OnTask);
  hub->OnTimeTravel.Subscribe(self, &AAnalyticsAdapter::OnTimeTravel);
  hub->OnTutorial.Subscribe(self, &AAnalyticsAdapter::OnTutorial);
  hub->OnPushNotificationEvent.Subscribe(self, &AAnalyticsAdapter::OnPushNotificationEvent);
  hub->OnScreenVisitEvent.Subscribe(self, &AAnalyticsAdapter::OnScreenVisitEvent);
  hub->OnStoreEvent.Subscribe(self, &AAnalyticsAdapter::OnStoreEvent);
}

// Also drops the consent listener, which Start added rather than SubscribeToEvents. If consent
// never came, the remaining calls are for subscriptions that were never made.
void AAnalyticsAdapter::UnsubscribeToEvents() {
  QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny();
  if (!hub) return;
  hub->OnGDPRDone.Unsubscribe(*this);
  hub->OnAchievement.Unsubscribe(*this);
  hub->OnDorozevo.Unsubscribe(*this);
  hub->OnAdInteract.Unsubscribe(*this);
  hub->OnDrone.Unsubscribe(*this);
  hub->OnIAPVerified.Unsubscribe(*this);
  hub->OnIAPSuccess.Unsubscribe(*this);
  hub->OnInvestment.Unsubscribe(*this);
  hub->OnLoading.Unsubscribe(*this);
  hub->OnResourceSink.Unsubscribe(*this);
  hub->OnResourceSource.Unsubscribe(*this);
  hub->OnReinvest.Unsubscribe(*this);
  hub->OnTask.Unsubscribe(*this);
  hub->OnTimeTravel.Unsubscribe(*this);
  hub->OnTutorial.Unsubscribe(*this);
  hub->OnPushNotificationEvent.Unsubscribe(*this);
  hub->OnScreenVisitEvent.Unsubscribe(*this);
  hub->OnStoreEvent.Unsubscribe(*this);
}

// Only the case changes and no separators are added: an enumerator spelled FirstOpen would come
// out as firstopen.
std::string AAnalyticsAdapter::GetLowercasePropertyName(QuorvelPropertyName name) { return Lower(EnumName(name)); }

std::string AAnalyticsAdapter::GetLowercaseEventName(QuorvelEventType type) { return Lower(EnumName(type)); }

}  // namespace gh
