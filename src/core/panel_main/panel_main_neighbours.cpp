/*
 * Passes consent, clock, seed and battery questions to the platform layer. The host is looked up
 * anew on every platform call, so a call made while none exists gets a fallback value instead of a
 * null access.
 */
#include "core/panel_main/panel_main_neighbours.h"

#include "core/platform_host.h"
#include "core/platform_time_source.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/gdpr_accept.h"

namespace gh {

namespace {
const Clock* PlatformClock() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? &host->platform().clock() : nullptr;
}
}  // namespace

bool PanelMainNeighbours::Consent() const { return GDPRAccept::isAccepted(); }

// No clock gives an empty result, so a caller can tell an unknown time from a real one; LocalNow
// gives a default DateTime in that case.
std::optional<DateTime> PanelMainNeighbours::ServerTime() const {
  const Clock* clock = PlatformClock();
  if (!clock) return std::nullopt;
  return PlatformTimeSource::FromEpochMicros(clock->UtcNow().time_since_epoch().count());
}

DateTime PanelMainNeighbours::LocalNow() const {
  const Clock* clock = PlatformClock();
  return clock ? PlatformTimeSource::FromEpochMicros(clock->LocalNow().time_since_epoch().count()) : DateTime{};
}

int64_t PanelMainNeighbours::UpTimeMs() const {
  const Clock* clock = PlatformClock();
  return clock ? clock->UpTimeMs() : 0;
}

// Without a host the seed is a fixed 42, the same on every call.
uint64_t PanelMainNeighbours::RandomSeed() const {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? host->platform().clock().RandomSeed() : 42;
}

float PanelMainNeighbours::BatteryLevel() const {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? host->platform().device().BatteryLevel() : 0;
}

}  // namespace gh
