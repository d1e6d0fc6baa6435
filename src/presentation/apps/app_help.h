// The Help app: six pages on the game's ideas, paged with previous and next; the first has a button to the amount
// legend. Other screens open it on their own page through the phone (the Investments list on 2, the software on 3,
// Reinvest on 5). Reading to the last page finds a hidden Veriduvi once.
#pragma once

#include "core/app_base.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Sprite;

class AppHelp : public AppBase {
 public:
  static constexpr int _TotalPages = 6;
  struct Page {
    const char* title;
    const char* icon;
    const char* text;
  };
  static const Page kPages[_TotalPages];

  static AppHelp* InstanceIfAny();

  void OnShown() override;
  void SetPage();
  void Click_Prev();
  void Click_Next();
  void Click_Legend();

  int _CurrentPage = 1;
  // The page the next opening shows; back to 1 once shown. The phone sets it for an opening from elsewhere.
  int StartingItem = 1;

  // Set by the screen.
  Handle<Label> _LabelTitle, _LabelContent;
  Handle<Sprite> _SprIcon;
  Handle<Node> _ButtonPrev, _ButtonNext, _ButtonLegend;
};

}  // namespace gh
