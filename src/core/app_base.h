// The base of every phone app. The phone shell calls Init once at scene start, OnShown each time the app's object
// comes up, Clicked when one of its rows is pressed, and reveals its scrolling content (crShowScrollView) when it
// grows open; the badge on its home-screen icon is switched through BadgeEnable so that the phone's badge count
// stays right.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;
class ScrollView;
class Sprite;

class AppBase : public Component {
 public:
  // Set by the screen that builds the app.
  Handle<Sprite> Background;
  Handle<Node> ScrollView;  // the scrolling content; may be absent
  bool ResetPosition = false;
  bool isGroupParent = false;  // a folder: never counted in the phone badge
  Handle<Node> goBadge;        // the badge on the app's icon; may be absent
  bool isPartOfPhoneBadgeRollup = true;

  Handle<gh::ScrollView> uiScrollView;
  bool isBadgeVisible = false;

  // Each override calls the base.
  void OnShown() override;
  virtual void Clicked(Object* item);
  virtual void Init();
  virtual void OnScrollViewReady() {}
  virtual void BadgeEnable(bool enable);

  // Reveals the content on the app's own object, so it ends if the app is closed meanwhile.
  void ShowScrollView(bool bFastAnim);
  Sequence crShowScrollView(bool bFastAnim);
};

// The page of a folder (Store, Time Travel, More): a grid of icons that open the apps inside it. It has no scrolling
// content, since the home button shows a folder again without the reveal.
class AppFolder : public AppBase {
 public:
  AppFolder() { isGroupParent = true; }
};

}  // namespace gh
