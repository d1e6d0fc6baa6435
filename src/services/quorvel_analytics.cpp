#include "services/quorvel_analytics.h"

#include "services/gdpr_accept.h"

namespace gh {

void QuorvelAnalytics::Start() {
  if (GDPRAccept* consent = GDPRAccept::InstanceIfAny())
    consent->OnGDPRDone.Subscribe(*this, &QuorvelAnalytics::LocalOnGDPRDone);
}

void QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep step) {
  if (QuorvelAnalytics* hub = Instance()) hub->OnTutorial.Raise(step);
}

void QuorvelAnalytics::LocalOnGDPRDone() { OnGDPRDone.Raise(); }

}  // namespace gh
