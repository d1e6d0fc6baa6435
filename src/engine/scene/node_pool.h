// A pool of nodes made from one template: taking one shows a spare (or builds a new one under the parent), giving it
// back hides it for the next taker. The flying coins use one, so a burst of taps allocates nothing after warm-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace gh {

class NodePool {
 public:
  using Build = std::function<void(Node&)>;
  // Spares live under parent; build fills a new node.
  NodePool(Node& parent, std::string name, Build build)
      : parent_(&parent), name_(std::move(name)), build_(std::move(build)) {}

  // Builds count spares ahead of need.
  void Warm(int count) {
    for (int i = 0; i < count; ++i) Give(Make());
  }
  // A shown node from the pool.
  Node& Take() {
    while (!spares_.empty()) {
      Handle<Node> spare = spares_.back();
      spares_.pop_back();
      if (Node* node = spare.get(); node && !node->destroyed()) {
        node->SetShown(true);
        return *node;
      }
    }
    Node& node = Make();
    node.SetShown(true);
    return node;
  }
  // Hides the node and keeps it for the next Take.
  void Give(Node& node) {
    node.SetShown(false);
    spares_.emplace_back(&node);
  }
  size_t spares() const { return spares_.size(); }
  size_t made() const { return made_; }

 private:
  Node& Make() {
    Node& node = parent_->AddChild(name_);
    build_(node);
    ++made_;
    return node;
  }
  Node* parent_;
  std::string name_;
  Build build_;
  std::vector<Handle<Node>> spares_;
  size_t made_ = 0;
};

}  // namespace gh
