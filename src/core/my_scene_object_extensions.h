// Showing and hiding a scene object through the widgets' own activation, so that lists and layouts see the change.
#pragma once

namespace gh {

class MySceneObjectExtensions {
 public:
  // The widget toolkit provides SetActive(object, active) next to its scene object type.
  template <class SceneObject>
  static void MySetActive(SceneObject& go, bool active) {
    SetActive(go, active);
  }
};

}  // namespace gh
