// Every setting of the game, as config.json may give them: each module declares its own, and this list joins them.
#pragma once

#include "platform/config.h"

namespace gh {

const SettingsRegistry& GameSettings();

}  // namespace gh
