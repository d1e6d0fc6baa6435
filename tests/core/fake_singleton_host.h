// The slots and destruction queue of a scene, as singletons see them.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/singleton.h"

namespace gh {

class FakeSingletonHost : public SingletonHost {
 public:
  void*& InstanceSlot(std::type_index type) override { return slots[type]; }
  bool IsLive(const void* component) const override { return !destroyed.contains(component); }
  void DestroySceneObject(void* component) override { destroyed.insert(component); }
  void KeepAcrossScenes(void* component) override { kept.push_back(component); }

  std::map<std::type_index, void*> slots;
  std::set<const void*> destroyed;
  std::vector<void*> kept;
};

}  // namespace gh
