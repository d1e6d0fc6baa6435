// The customiser's name field: typed characters go in only when the character's name rules let them (letters,
// digits, single spaces between words and at most one apostrophe).
#pragma once

#include "engine/ui/text_input.h"

namespace gh {

class AvatarNameInput : public TextInput {
 public:
  void OnTextInput(const std::string& text) override;
};

}  // namespace gh
