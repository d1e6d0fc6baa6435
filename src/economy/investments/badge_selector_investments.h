// The badge that tells the player the next investment has become affordable. Twice a second, once the tutorial is
// done, it walks the Investments app's rows from the highest one owned: with nothing owned it lights for the first
// affordable row, later only for the row right after the highest owned. Opening the app marks the badge seen and
// moves on by one row. Each era keeps its own place and seen flag; a reinvest, a reset or an era change starts over
// from the first row.
#pragma once

#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;

class BadgeSelectorInvestments : public Singleton<BadgeSelectorInvestments> {
 public:
  float updateTimer = 0;
  Handle<Node> goBadgeInvestments;  // set by the screen
  int latestInvestment = 0;         // place in the app's rows; 0 also when there is none yet
  bool hasBeenSeen = false;

  void Start() override;
  void Step(float dt) override;

  void LoadLatestSeen();
  void SaveLatestSeen();
  void SaveLatestInvestment();
  void OnEraChange();
  void OnReset();

 private:
  void ShowBadge(bool show);
  void Test();
};

}  // namespace gh
