/*
 * Hides an app's scrolling content whenever the app is shown and brings it back after a short
 * delay, and keeps the badge flag, the badge node and the phone's badge status in step.
 */
#include "core/app_base.h"

#include "core/game_text.h"
#include "core/smart_phone.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace gh {

void AppBase::OnShown() {
  if (Node* content = ScrollView.get()) content->SetShown(false);
  BadgeEnable(false);
}

void AppBase::Clicked(Object*) {}

void AppBase::Init() {
  BadgeEnable(false);
  if (Node* content = ScrollView.get(); content && !uiScrollView) uiScrollView = content->Get<gh::ScrollView>();
}

void AppBase::BadgeEnable(bool enable) {
  Node* badge = goBadge.get();
  if (!badge) return;
  // Switching on is refused until the tutorial is complete; switching off hides the node even if
  // the flag is already false.
  if (enable) {
    GameText* text = GameText::InstanceIfAny();
    if (text && !text->State().tutorialComplete) return;
  } else {
    badge->SetShown(false);
  }
  if (enable == isBadgeVisible || (enable && IsShown())) return;
  isBadgeVisible = enable;
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->BadgeSetStatus();
  badge->SetShown(isBadgeVisible);
}

void AppBase::ShowScrollView(bool bFastAnim) { StartSequence(crShowScrollView(bFastAnim)); }

Sequence AppBase::crShowScrollView(bool bFastAnim) {
  Node* content = ScrollView.get();
  if (!content) co_return;
  co_await Seconds(bFastAnim ? 0.1f : 0.25f);
  // The handle is read again because the node may have gone during the wait.
  if (!(content = ScrollView.get())) co_return;
  content->SetShown(true);
  if (ResetPosition) {
    if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  }
  co_await EndOfFrame();
  OnScrollViewReady();
}

}  // namespace gh
