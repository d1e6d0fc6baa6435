// Plays a sound when the widget on the same node is clicked, pressed, released or hovered, so that a screen can give
// a control its own sound without code of its own. A button on the node reports its presses and clicks by itself;
// hover and selection come from whoever tracks them (a mouse pointer, a gamepad's focus).
#pragma once

#include "core/singleton.h"
#include "presentation/sound_manager.h"

namespace gh {

class Button;

class CustomUIPlaySound : public Component {
 public:
  enum class Trigger : int { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, Custom = 5 };

  CustomUIPlaySound(SoundName snd, Trigger when) : sndName(snd), trigger(when) {}

  SoundName sndName;
  Trigger trigger;
  // A disabled component stays silent.
  bool enabled = true;

  void Setup() override;
  void OnClick();
  void OnHover(bool isOver);
  void OnPress(bool isPressed);
  // A selection counts only under gamepad control; a deselection always does.
  void OnSelect(bool isSelected, bool controllerScheme);

 private:
  bool CanPlay() const;
  void Play();
  bool _isOver = false;
  bool _isPressed = false;
};

}  // namespace gh
