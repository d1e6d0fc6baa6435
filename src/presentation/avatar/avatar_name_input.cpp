#include "presentation/avatar/avatar_name_input.h"

#include "presentation/avatar/avatar.h"

namespace gh {

void AvatarNameInput::OnTextInput(const std::string& text) {
  Avatar* avatar = Avatar::InstanceIfAny();
  for (char c : text) {
    // Typing goes in at the end of the field, so the character before it is the last one.
    const std::string& now = value();
    const char accepted = avatar ? avatar->OnValidateName(now, static_cast<int>(now.size()), c) : c;
    if (accepted != 0) TextInput::OnTextInput(std::string(1, accepted));
  }
}

}  // namespace gh
