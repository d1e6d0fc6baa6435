// The phone's apps, folders and store pages. A value is also the place of its app object under the phone's apps
// parent (value - 1), and carries how an opening from outside the phone treats it.
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

namespace gh {

enum class GHAppSelection : int32_t {
  none = 0,
  Investments = 1,
  Upgrades = 2,
  Store = 3,
  Achievements = 4,
  Reinvest = 5,
  Social = 6,
  Casino = 7,
  TimeTravel = 8,
  More = 9,
  StoreDeraravuv = 10,
  StoreSupercharge = 11,
  StoreExchange = 12,
  StoreFreeStuff = 13,
  StoreRoom = 14,
  StorePets = 15,
  StoreCharacter = 16,
  StoreEvents = 17,
  StoreSpecial = 18,
  StoreBundle = 19,
  MoreSettings = 20,
  CloudSave = 21,
  Tasks = 22,
  MoreStats = 23,
  MoreHelp = 24,
  MoreDebug = 25,
};

inline constexpr int kAppCount = 25;

// How SmartPhone::ExternalOpenNext opens an app from outside the phone.
struct AppOutsideOpening {
  // The fixed grow origin (one of the shell's Sender objects) or empty for the caller's sender.
  std::string_view sender;
  bool storeFirst = false;  // the Store folder opens first, the page inside it
  bool silent = false;      // no click sound
  bool fast = false;        // placed at once instead of growing
  bool keepFromHUD = true;  // fromHUD passed on (else false)
  bool noSender = false;    // opened without a grow origin at all
};

struct AppTraits {
  AppOutsideOpening outside;
  bool closeAtOnceOutside = false;  // home closes the whole phone after an outside opening
  int storeBadge = 0;               // the number a server sale campaign names the page by
};

// The table of every value, none included.
inline constexpr AppTraits kAppTraits[kAppCount + 1] = {
    /* none */ {{}, false, 0},
    /* Investments */ {{.fast = true}, true, 0},
    /* Upgrades */ {{.fast = true}, true, 0},
    /* Store */ {{.sender = "SenderStore", .silent = true, .fast = true}, true, 0},
    /* Achievements */ {{.sender = "SenderAchievements", .silent = true, .fast = true, .keepFromHUD = false}, true, 0},
    /* Reinvest */ {{.sender = "SenderReinvest", .silent = true, .fast = true, .keepFromHUD = false}, true, 0},
    /* Social */ {{}, false, 0},
    /* Casino */ {{}, false, 0},
    /* TimeTravel */ {{.sender = "SenderTimeTravel", .silent = true, .fast = true}, true, 0},
    /* More */ {{}, false, 0},
    /* StoreDeraravuv */
    {{.sender = "SenderStoreHb", .storeFirst = true, .silent = true, .fast = true, .keepFromHUD = false}, true, 1},
    /* StoreSupercharge */
    {{.sender = "SenderStoreSupercharge", .storeFirst = true, .silent = true, .fast = true, .keepFromHUD = false},
     true,
     2},
    /* StoreExchange */
    {{.sender = "SenderStoreExchange", .storeFirst = true, .silent = true, .fast = true, .keepFromHUD = false},
     false,
     0},
    /* StoreFreeStuff */ {{}, false, 3},
    /* StoreRoom */ {{}, false, 0},
    /* StorePets */
    {{.sender = "SenderStorePets", .storeFirst = true, .silent = true, .fast = true, .keepFromHUD = false}, false, 4},
    /* StoreCharacter */ {{}, false, 5},
    /* StoreEvents */
    {{.sender = "SenderStoreEvents", .storeFirst = true, .silent = true, .fast = true, .keepFromHUD = false}, false, 6},
    /* StoreSpecial */ {{.keepFromHUD = false, .noSender = true}, false, 0},
    /* StoreBundle */ {{}, true, 0},
    /* MoreSettings */ {{}, false, 0},
    /* CloudSave */ {{.sender = "SenderCloudSave", .silent = true, .fast = true, .keepFromHUD = false}, false, 0},
    /* Tasks */ {{.sender = "SenderTasks", .silent = true, .fast = true}, true, 0},
    /* MoreStats */ {{.sender = "SenderStats", .silent = true, .fast = true, .keepFromHUD = false}, true, 0},
    /* MoreHelp */ {{.sender = "SenderStoreHelp", .silent = true, .fast = true, .keepFromHUD = false}, false, 0},
    /* MoreDebug */ {{.sender = "SenderDebug", .silent = true, .fast = true, .keepFromHUD = false}, true, 0},
};

inline constexpr const AppTraits& TraitsOf(GHAppSelection app) {
  int i = static_cast<int>(app);
  return kAppTraits[i >= 0 && i <= kAppCount ? i : 0];
}

// The three folders: an app opened while one of them shows opens inside it.
inline constexpr bool IsFolder(GHAppSelection app) {
  return app == GHAppSelection::Store || app == GHAppSelection::TimeTravel || app == GHAppSelection::More;
}

template <>
struct EnumTable<GHAppSelection> {
  static constexpr std::pair<GHAppSelection, std::string_view> entries[] = {
      {GHAppSelection::none, "none"},
      {GHAppSelection::Investments, "Investments"},
      {GHAppSelection::Upgrades, "Upgrades"},
      {GHAppSelection::Store, "Store"},
      {GHAppSelection::Achievements, "Achievements"},
      {GHAppSelection::Reinvest, "Reinvest"},
      {GHAppSelection::Social, "Social"},
      {GHAppSelection::Casino, "Casino"},
      {GHAppSelection::TimeTravel, "TimeTravel"},
      {GHAppSelection::More, "More"},
      {GHAppSelection::StoreDeraravuv, "StoreDeraravuv"},
      {GHAppSelection::StoreSupercharge, "StoreSupercharge"},
      {GHAppSelection::StoreExchange, "StoreExchange"},
      {GHAppSelection::StoreFreeStuff, "StoreFreeStuff"},
      {GHAppSelection::StoreRoom, "StoreRoom"},
      {GHAppSelection::StorePets, "StorePets"},
      {GHAppSelection::StoreCharacter, "StoreCharacter"},
      {GHAppSelection::StoreEvents, "StoreEvents"},
      {GHAppSelection::StoreSpecial, "StoreSpecial"},
      {GHAppSelection::StoreBundle, "StoreBundle"},
      {GHAppSelection::MoreSettings, "MoreSettings"},
      {GHAppSelection::CloudSave, "CloudSave"},
      {GHAppSelection::Tasks, "Tasks"},
      {GHAppSelection::MoreStats, "MoreStats"},
      {GHAppSelection::MoreHelp, "MoreHelp"},
      {GHAppSelection::MoreDebug, "MoreDebug"},
  };
};

}  // namespace gh
