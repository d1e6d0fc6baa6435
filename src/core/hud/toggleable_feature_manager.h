// Features that come in two variants, the variant chosen on the scene rather than drawn or saved. The manager
// collects the features under its object when the scene starts and serves the requests for a variant in order;
// requests made before it has loaded wait for it.
#pragma once
#include <deque>
#include <map>
#include <type_traits>
#include <typeindex>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;

enum class FeatureOptionsEnum : int32_t { A = 0, B = 1, DEFAULT = 2 };

class AToggleableFeature : public Component {
 public:
  virtual void InitFeatureA() = 0;
  virtual void InitFeatureB() = 0;
  virtual void InitDefaultFeature() = 0;
};

struct FeatureOptionPair {
  const std::type_info* feature;
  FeatureOptionsEnum option;
};

class ToggleableFeatureManager : public Component {
 public:
  void Start() override;
  // Only a feature type can be asked for; anything else does not compile.
  template <class T>
  requires std::is_base_of_v<AToggleableFeature, T>
  void InitFeature(FeatureOptionsEnum featureOption) {
    initQueue.push_back({&typeid(T), featureOption});
    if (isDoneLoading) ProcessQueue();
  }
  bool IsDoneLoading() const { return isDoneLoading; }
  size_t pending() const { return initQueue.size(); }

 private:
  void ProcessQueue();
  bool isDoneLoading = false;
  std::map<std::type_index, Handle<AToggleableFeature>> features;
  std::deque<FeatureOptionPair> initQueue;
};

// Asks for the map feature's variant that the scene chose.
class ToggleableFeatureOptions : public Component {
 public:
  Handle<ToggleableFeatureManager> featureManager;
  FeatureOptionsEnum mapSystemOptions = FeatureOptionsEnum::DEFAULT;
  void Start() override;
};

// The way to other eras: the time-travel button (A, default) or the map button (B).
class ToggleableMapFeature : public AToggleableFeature {
 public:
  Handle<Node> mapButton, timeTravelButton;
  void InitFeatureA() override { Show(false); }
  void InitFeatureB() override { Show(true); }
  void InitDefaultFeature() override { Show(false); }

 private:
  void Show(bool map);
};

// Which of two bundle offers runs. Nothing asks for it yet, so both keep what the scene gave them.
class ToggleableBundleFeature : public AToggleableFeature {
 public:
  Handle<Node> bundleManagerA, bundleManagerB;
  void InitFeatureA() override { Choose(true); }
  void InitFeatureB() override { Choose(false); }
  void InitDefaultFeature() override { Choose(true); }

 private:
  void Choose(bool a);
};

}  // namespace gh
