// Hint labels that show until their object has been used a couple of times; the counts are saved.
#pragma once
#include "core/save_keys.h"

namespace gh {

class Node;

class TutorialHelpers {
 public:
  static constexpr int TutorialLabelTimesToShow = 2;

  static void LabelDisablerIncrement(SaveKeys skCounter);
  // Shows or hides the hint; true when it is used up.
  static bool LabelDisablerCheck(SaveKeys skCounter, Node& label);
};

}  // namespace gh
