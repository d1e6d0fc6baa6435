/*
 * Joins the settings lists of the separate modules into one registry, built on the first call and
 * shared by later ones.
 */
#include "scene/game_settings.h"

#include "core/developer_settings.h"
#include "core/encrypted_settings.h"
#include "core/game_text.h"
#include "data/game_center/game_service_ids.h"
#include "events/app_free_stuff.h"
#include "goals/store/local_store.h"
#include "platform/platform_settings.h"
#include "services/gdpr_accept.h"
#include "services/online_settings.h"
#include "services/server_settings.h"

namespace gh {

const SettingsRegistry& GameSettings() {
  static const SettingsRegistry registry = [] {
    SettingsRegistry all;
    all.Add(kPlatformSettings);
    all.Add(EncryptedSettings::kSettings);
    all.Add(kDeveloperSettings);
    all.Add(GDPRAccept::kSettings);
    all.Add(GameServiceIdSettings());
    all.Add(GameText::kSettings);
    all.Add(ServerSettings::kSettings);
    // This static finishes construction before the registry does, so it is destroyed after it and
    // its entries stay alive for as long as the registry can be used.
    static const auto store = LocalStore::Settings();
    all.Add(store);
    all.Add(AppFreeStuff::kSettings);
    all.Add(OnlineSettings());
    return all;
  }();
  return registry;
}

}  // namespace gh
