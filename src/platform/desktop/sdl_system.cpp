#include "platform/desktop/sdl_system.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <string>

#include "engine/base/log.h"
#include "platform/platform_error.h"

namespace gh {

SdlSystem::SdlSystem() {
#if defined(__GLIBC__)
  // Pictures are decoded into buffers of megabytes, and a software renderer keeps its textures in memory too. The C
  // library's threshold for mapping a block of its own grows to the largest such block freed, and from then on they
  // come from the heap and stay there, freed but resident, long after the page they held was dropped. Fixed at a
  // megabyte, every such block goes back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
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
