// The base of a row in a phone app's list: a press on the row is handed to the app that owns it.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class AppBase;
class Label;
class Sprite;

class MenuItemBase : public Component {
 public:
  Handle<Label> Name;
  Handle<Sprite> Icon;
  Handle<AppBase> AppParent;

  virtual void Clicked();
};

}  // namespace gh
