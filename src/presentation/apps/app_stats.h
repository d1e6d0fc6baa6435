// The Stats app: the player's statistics over all eras and in the era being played, the resets, every active coin
// bonus with what it adds per second, per tap and offline, and the version; rebuilt once a second while it shows.
// Its share button sends a screenshot of it. The figures are the controller's, read through the same rules that
// pay them (the bonus multiplier, the offline rate), so what the page says is what the player gets.
#pragma once

#include <string>

#include "core/app_base.h"
#include "engine/base/composite_format.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class ScrollView;

class AppStats : public AppBase {
 public:
  static AppStats* InstanceIfAny();

  void OnShown() override;
  void Step(float dt) override;

  void UpdateStats();
  // One row: the heading (with ":" when there are contents) in the names column, the contents in the values column.
  template <class... Args>
  void StatsAddMsg(std::string_view heading, std::string_view contents, const Args&... args) {
    sbNames += std::string(heading) + (contents.empty() ? "" : ":") + "\n";
    sbVals += Format(contents, args...) + "\n";
  }
  void Click_Share();

  // Set by the screen.
  Handle<Label> LabelTitle, LabelNames, LabelValues;
  Handle<gh::ScrollView> statsScroll;  // its length follows the columns
  // The two columns as last built.
  std::string sbNames, sbVals;
  float timeLastUpdate = 0;
};

}  // namespace gh
