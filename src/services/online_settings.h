// The settings of the online services, for the one registry of config.json.
#pragma once

#include <span>

#include "platform/config.h"
#include "services/analytics/tracker_analytics_adapter.h"
#include "services/app_notifications.h"
#include "services/app_rater.h"

namespace gh {

inline constexpr SettingInfo kOnlineSettings[] = {TrackerAnalyticsAdapter::kApiKey, AppNotifications::kPushAppId,
                                                  AppRater::kFormHost, AppRater::kFormId, AppRater::kStoreHost};
inline std::span<const SettingInfo> OnlineSettings() { return kOnlineSettings; }

}  // namespace gh
