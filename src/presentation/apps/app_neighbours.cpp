#include "presentation/apps/app_neighbours.h"

#include "core/my_settings.h"

namespace gh {

bool AppNeighbours::TaskEmailsEnabled() const { return MySettings::Load(SaveKeys::settingsEmailRewards, true); }

void AppNeighbours::ToggleTaskEmails() { MySettings::Save(SaveKeys::settingsEmailRewards, !TaskEmailsEnabled()); }

bool AppNeighbours::NotificationsEnabled() const { return MySettings::Load(SaveKeys::settingNotifications, true); }

void AppNeighbours::SetNotificationsEnabled(bool enable) { MySettings::Save(SaveKeys::settingNotifications, enable); }

bool AppNeighbours::BoxAutoOpen() const { return MySettings::Load(SaveKeys::BoxAutoOpen, 1) != 0; }

void AppNeighbours::SetBoxAutoOpen(bool on) { MySettings::Save(SaveKeys::BoxAutoOpen, on ? 1 : 0); }

}  // namespace gh
