// Developer switches that config.json may turn on. All are off in the game as players get it.
#pragma once

#include "platform/config.h"

namespace gh {

// Behaves as inside the development editor: development log lines and the editor-only aids.
inline constexpr Setting<bool> kDevelopmentEditor{"developer.editor", false,
                                                  "Act as the development editor: extra log lines and editor aids"};

inline constexpr SettingInfo kDeveloperSettings[] = {kDevelopmentEditor};

}  // namespace gh
