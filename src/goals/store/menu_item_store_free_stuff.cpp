/*
 * Sets up a free-reward row from a table and hides the labels its kind does not use. SetItem looks
 * the kind up, writes its name, reward and icon, keeps the save key, and ends with UpdateItem.
 * That last call matters for the banner-ad row alone, which has no table entry and takes its text
 * from the current ad state.
 */
#include "goals/store/menu_item_store_free_stuff.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/app_free_stuff.h"

namespace gh {

namespace {
void Show(const Handle<Label>& label, bool shown) {
  if (Label* l = label.get()) l->node().SetShown(shown);
}
struct Free {
  StoreFreeItem type;
  const char* name;
  int reward;
  const char* icon;
  SaveKeys key;
};
constexpr Free kFree[] = {
    {StoreFreeItem::FacebookLike, "Like us on Facebook", 1, "Iconfree-Likeonfacebook", SaveKeys::freeStuffFacebook},
    {StoreFreeItem::TwitterFollow, "Follow us on Twitter", 1, "Iconfree-Followontwitter", SaveKeys::freeStuffTwitter},
    {StoreFreeItem::LearnBitcoin, "Watch a short video to learn about Bitcoin", 1, "Iconfree-Watchvideo",
     SaveKeys::freeStuffLearnBitcoin},
    {StoreFreeItem::InviteSocialNetFriends, "Invite Facebook Friends", 2, "Iconfree-Facebookfriends",
     SaveKeys::freeStuffInviteFriends},
    {StoreFreeItem::EnablePush, "Enable Push Notifications", 5, "Iconfree-Alerts", SaveKeys::freeStuffEnablePush},
    {StoreFreeItem::MoreGames, "Check out some other great games!", 0, "Iconfree-Moregames", SaveKeys::none},
    {StoreFreeItem::RedditSub, "Join our Subreddit", 1, "Iconfree-SubonReddit", SaveKeys::freeStuffRedditSub},
    {StoreFreeItem::Instagram, "Follow us on Instagram", 1, "Iconfree-FollowonInstagram", SaveKeys::freeStuffInstagram},
};
}  // namespace

void MenuItemStoreFreeStuff::SetItem(StoreFreeItem itemType) {
  type = itemType;
  Show(LabelReward2, false);
  Show(LabelReward3, false);
  // A kind without an entry, such as EnableBannerAds, leaves the loop with HbReward and saveKey at
  // their earlier values: 0 and none on a new row.
  for (const Free& free : kFree) {
    if (free.type != itemType) continue;
    if (Label* name = Name.get()) name->SetText(free.name);
    HbReward = free.reward;
    if (Sprite* icon = Icon.get()) icon->SetSprite(free.icon);
    saveKey = free.key;
  }
  if (itemType == StoreFreeItem::InviteSocialNetFriends) {
    Show(LabelReward2, true);
    if (Label* label = LabelReward2.get()) label->SetText("per day");
  }
  if (Label* label = LabelPriceHb.get()) label->SetText(std::to_string(HbReward));
  // The price label was just given the table's reward of 0, so this row hides it along with the
  // other reward parts.
  if (itemType == StoreFreeItem::MoreGames) {
    Show(LabelPriceHb, false);
    Show(LabelReward, false);
    Show(LabelReward3, false);
    if (Node* reward = goReward.get()) reward->SetShown(false);
  }
  UpdateItem();
}

void MenuItemStoreFreeStuff::UpdateItem() {
  // The text depends on a state that can change while the row exists, so this has to run again
  // after each switch of the banner ads.
  if (type != StoreFreeItem::EnableBannerAds) return;
  if (Label* name = Name.get())
    name->SetText(AppFreeStuff::isBannerAdEnabled() ? "Disable Banner Ads\nStatus: [00FF00]ON"
                                                    : "Enable Banner Ads\nStatus: [FF0000]OFF");
}

}  // namespace gh
