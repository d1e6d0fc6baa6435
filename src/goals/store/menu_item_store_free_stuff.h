// A row of the free-Deraravuv page: a one-time reward for following one of the game's pages or watching a short
// video, the push-notification opt-in, the banner-ad bonus switch, or the link to the publisher's other games.
#pragma once

#include "core/menu_item_base.h"
#include "core/save_keys.h"

namespace gh {

class Label;
class Node;

enum class StoreFreeItem : int {
  none = 0,
  FacebookLike = 1,
  TwitterFollow = 2,
  LearnBitcoin = 3,
  InviteSocialNetFriends = 4,
  EnablePush = 5,
  EnableBannerAds = 6,
  MoreGames = 7,
  RedditSub = 8,
  CoinbaseWallet = 9,
  Instagram = 10
};

class MenuItemStoreFreeStuff : public MenuItemBase {
 public:
  Handle<Label> LabelPriceHb, LabelReward, LabelReward2, LabelReward3;
  Handle<Node> goReward;
  StoreFreeItem type = StoreFreeItem::none;
  int HbReward = 0;
  SaveKeys saveKey = SaveKeys::none;
  // Claimed in this run: further presses are ignored until the row goes.
  bool claimed = false;

  void SetItem(StoreFreeItem itemType);
  void UpdateItem();
};

}  // namespace gh
