#include "platform/desktop/sdl_system.h"

#include <SDL.h>

#include <string>

#include "engine/base/log.h"
#include "platform/platform_error.h"

namespace gh {

SdlSystem::SdlSystem() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw PlatformError(std::string("Glimmerhoard found no display to open its window on (") + SDL_GetError() +
                        "). Start it from a desktop session, or set DISPLAY to one.");
  }
  _audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!_audio) {
    WriteLog(LogLevel::Warning, std::string("No audio device, the game runs silent: ") + SDL_GetError());
  }
}

SdlSystem::~SdlSystem() { SDL_Quit(); }

}  // namespace gh
