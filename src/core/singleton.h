// Base of scene components of which one exists at a time, reached from anywhere as T::Instance(). The first one
// created is the instance; a later one removes its own scene object when it is set up. The instance lives in the
// running scene, so a new scene starts without any.
#pragma once

#include <typeindex>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace gh {

template <class T>
class Singleton : public Component {
 public:
  // The scene's instance; when there is none, the error is logged once and null returned.
  static T* Instance() {
    Scene* scene = Scene::Current();
    T* instance = scene ? scene->Find<T>() : nullptr;
    if (!instance && scene && scene->FirstReport(typeid(T)))
      WriteLog(LogLevel::Error, "There is no " + TypeName<T>() + " in this Scene. Subsequent method calls will fail.");
    return instance;
  }
  // The instance, or null without a word (for callers that may run before the scene exists).
  static T* InstanceIfAny() {
    Scene* scene = Scene::Current();
    return scene ? scene->Find<T>() : nullptr;
  }

  // Subclasses that extend it run this one first.
  void Setup() override {
    if (scene().template Find<T>() != static_cast<T*>(this)) node().Destroy();
  }
};

}  // namespace gh
