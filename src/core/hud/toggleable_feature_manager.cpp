/*
 * Matches requests for a feature variant with the feature components found under the manager.
 * Start indexes them by type and then serves the queue, so a request may arrive before or after
 * loading; the features answer by showing one object and hiding its counterpart.
 */
#include "core/hud/toggleable_feature_manager.h"

#include <vector>

#include "core/d.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"

namespace gh {

void ToggleableFeatureManager::Start() {
  std::vector<AToggleableFeature*> found;
  node().GetInChildren(found, true);
  // Keyed by the object's actual class, so a request must name that exact class. With two features
  // of one class the first found stays.
  for (AToggleableFeature* feature : found) features.emplace(std::type_index(typeid(*feature)), feature);
  isDoneLoading = true;
  ProcessQueue();
}

void ToggleableFeatureManager::ProcessQueue() {
  while (!initQueue.empty()) {
    FeatureOptionPair pair = initQueue.front();
    auto it = features.find(std::type_index(*pair.feature));
    AToggleableFeature* feature = it == features.end() ? nullptr : it->second.get();
    if (!feature) {
      D::LogE(
          "Type: {0} is not contained within the Dictionary! Make sure the feature class is set up in the scene under "
          "the feature toggle manager!",
          TypeName(*pair.feature));
      initQueue.pop_front();
      return;
    }
    // Removed before the feature runs, so a request made from inside its init can't serve this one
    // again; pair is a copy and stays valid.
    initQueue.pop_front();
    switch (pair.option) {
      case FeatureOptionsEnum::A:
        feature->InitFeatureA();
        break;
      case FeatureOptionsEnum::B:
        feature->InitFeatureB();
        break;
      default:
        feature->InitDefaultFeature();
    }
  }
}

void ToggleableFeatureOptions::Start() {
  // Works whichever Start runs first, because the manager queues the request until it has loaded.
  if (ToggleableFeatureManager* manager = featureManager.get())
    manager->InitFeature<ToggleableMapFeature>(mapSystemOptions);
}

void ToggleableMapFeature::Show(bool map) {
  if (Node* button = mapButton.get()) button->SetShown(map);
  if (Node* button = timeTravelButton.get()) button->SetShown(!map);
}

void ToggleableBundleFeature::Choose(bool a) {
  if (Node* manager = bundleManagerA.get()) manager->SetShown(a);
  if (Node* manager = bundleManagerB.get()) manager->SetShown(!a);
  // The chosen offer initialises itself when its object comes up.
}

}  // namespace gh
