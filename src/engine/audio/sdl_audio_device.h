// The sound device of a desktop: SDL_mixer. Effects play on free channels; each stream has a channel of its own and
// is cut from its decoded clip at the asked position, so seeking is exact. A stream's clip is freed once no stream has
// it; effects stay decoded.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace gh {

// An SDL_mixer device, or a silent one (with the reason logged) when the machine has no audio.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

}  // namespace gh
