/*
 * Looks the audio system up in the current scene on each call, so a request made with no scene or
 * no audio system does nothing.
 */
#include "presentation/popup/popup_neighbours.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"

namespace gh {

namespace {
AudioSystem* Audio() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AudioSystem>() : nullptr;
}
}  // namespace

void PopupNeighbours::PlaySound(const std::string& name, float volume) {
  if (AudioSystem* audio = Audio()) audio->Play(name, volume);
}

void PopupNeighbours::StopSound(const std::string& name) {
  if (AudioSystem* audio = Audio()) audio->Stop(name);
}

}  // namespace gh
