/*
 * Keeps a user text and a short trail of steps in a component on the platform host's node, and
 * adds both to each caught error as one JSON line in the online records. With no host in the
 * scene, all three entry points do nothing.
 */
#include "core/crash_reports.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "core/platform_host.h"
#include "core/singleton.h"
#include "platform/online_services.h"
#include "services/gdpr_accept.h"

namespace gh {

namespace {

// The user data lives in the running scene, beside the platform.
struct CrashUserData : Component {
  // When the trail is full, the oldest step goes before a new one is added.
  static constexpr size_t kBreadcrumbs = 20;
  std::string text;
  std::deque<std::string> breadcrumbs;
};

CrashUserData* UserData(bool create) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host) return nullptr;
  CrashUserData* data = host->node().Get<CrashUserData>();
  if (!data && create) data = &host->node().Add<CrashUserData>();
  return data;
}

}  // namespace

void SetCrashUserData(std::string userData) {
  if (CrashUserData* data = UserData(true)) data->text = std::move(userData);
}

void LeaveCrashBreadcrumb(std::string text) {
  CrashUserData* data = UserData(true);
  if (!data) return;
  if (data->breadcrumbs.size() == CrashUserData::kBreadcrumbs) data->breadcrumbs.pop_front();
  data->breadcrumbs.push_back(std::move(text));
}

void ReportCrash(std::string_view where, std::string_view message) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  // Without online records or consent the error is dropped, not kept for later.
  if (!host || !host->online() || !host->online()->records || !GDPRAccept::isAccepted()) return;
  // Reporting does not create the component; without one the user text and the trail are empty.
  const CrashUserData* data = UserData(false);
  nlohmann::json line{{"where", where},
                      {"message", message},
                      {"user", data ? data->text : std::string()},
                      {"breadcrumbs", data ? nlohmann::json(data->breadcrumbs) : nlohmann::json::array()}};
  host->online()->records->Append("crash", line.dump());
}

}  // namespace gh
