// Base of scene components of which one exists at a time. The first one created becomes the type's instance; a later
// one removes its own scene object. The instance slot lives in the scene, so a new scene starts without any.
#pragma once

#include <typeindex>

namespace gh {

// What a singleton needs from the scene that holds it. Components are named by their address as their own type.
class SingletonHost {
 public:
  virtual ~SingletonHost() = default;
  // The scene's instance slot of a type; null until one registers.
  virtual void*& InstanceSlot(std::type_index type) = 0;
  // Whether the component is still in the scene and not marked for destruction.
  virtual bool IsLive(const void* component) const = 0;
  // Destroys the scene object that carries the component, at the end of the frame.
  virtual void DestroySceneObject(void* component) = 0;
  // Lets the component's scene object survive a change of scene.
  virtual void KeepAcrossScenes(void* component) = 0;
};

template <class T>
class Singleton {
 public:
  static T* Instance(SingletonHost& host) {
    void* instance = host.InstanceSlot(typeid(T));
    return instance != nullptr && host.IsLive(instance) ? static_cast<T*>(instance) : nullptr;
  }

  virtual ~Singleton() = default;

  // The creation hook, run by the scene when it creates the component. Subclasses that extend it run this one first.
  virtual void OnCreate() {
    const T* current = Instance(host_);
    if (current != nullptr && current != Self()) {
      host_.DestroySceneObject(Self());
      return;
    }
    host_.InstanceSlot(typeid(T)) = Self();
  }

  // The destruction hook, run by the scene when it destroys the component.
  void OnDestroy() {
    void*& slot = host_.InstanceSlot(typeid(T));
    if (slot == Self() && !doNotDestroy) slot = nullptr;
  }

  void SetDontDestroy() {
    host_.KeepAcrossScenes(Self());
    doNotDestroy = true;
  }

  bool doNotDestroy = false;

 protected:
  explicit Singleton(SingletonHost& host) : host_(host) {}
  SingletonHost& Host() const { return host_; }

 private:
  T* Self() { return static_cast<T*>(this); }
  SingletonHost& host_;
};

}  // namespace gh
