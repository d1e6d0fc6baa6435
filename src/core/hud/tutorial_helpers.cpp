/*
 * Keeps a saved use count that stops rising at TutorialLabelTimesToShow: the label shows at counts
 * 0 and 1 and is hidden from 2 on.
 */
#include "core/hud/tutorial_helpers.h"

#include "core/my_settings.h"
#include "engine/scene/node.h"

namespace gh {

void TutorialHelpers::LabelDisablerIncrement(SaveKeys skCounter) {
  int n = MySettings::Load(skCounter, 0);
  if (n < TutorialLabelTimesToShow) MySettings::Save(skCounter, n + 1);
}

bool TutorialHelpers::LabelDisablerCheck(SaveKeys skCounter, Node& label) {
  bool usedUp = MySettings::Load(skCounter, 0) >= TutorialLabelTimesToShow;
  label.SetShown(!usedUp);
  return usedUp;
}

}  // namespace gh
