// The free-Deraravuv page of the store: one-time rewards for following the game's pages and for watching a short
// video, and a link to the publisher's other games. Claiming a link credits its Veriduvi and marks it claimed in one
// save, closes the phone and opens the link; back in the game a congratulation flies the Veriduvi in. A link whose
// address is not set opens nothing and still pays. The page also owns the push opt-in prompt with its reward and the
// banner-ad bonus switch, which other parts of the game call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "core/coin_source_type.h"
#include "goals/store/menu_item_store_free_stuff.h"
#include "platform/config.h"

namespace gh {

class Label;

class AppFreeStuff : public AppBase {
 public:
  static AppFreeStuff* Instance();
  static bool isBannerAdEnabled();

  using S = Setting<std::string>;
  static constexpr S kInstagramUser{"links.instagramUser", "", "The developer's handle on the photo site"};
  static constexpr S kInstagramPage{"links.instagramPage", "", "Web page of the developer on the photo site"};
  static constexpr S kForumName{"links.forumName", "", "Name of the game's forum on the link site"};
  static constexpr S kForumPage{"links.forumPage", "", "Web page of the game's forum"};
  static constexpr S kFacebookPageId{"links.facebookPageId", "", "Id of the game's page on the social network"};
  static constexpr S kFacebookPage{"links.facebookPage", "", "Web page of the game on the social network"};
  static constexpr S kTwitterUser{"links.twitterUser", "", "The developer's handle on the short-message site"};
  static constexpr S kTwitterPage{"links.twitterPage", "", "Web page of the developer on the short-message site"};
  static constexpr S kVideoId{"links.videoId", "", "Id of the short video about bitcoins"};
  static constexpr S kVideoPage{"links.videoPage", "", "Web address of the short video about bitcoins"};
  static constexpr S kMoreGamesSite{"links.moreGamesSite", "",
                                    "The publisher's web site whose page of more games the development editor opens"};
  static constexpr SettingInfo kSettings[] = {kInstagramUser,  kInstagramPage, kForumName,    kForumPage,
                                              kFacebookPageId, kFacebookPage,  kTwitterUser,  kTwitterPage,
                                              kVideoId,        kVideoPage,     kMoreGamesSite};

  // The publisher's page of its other games for this app, or empty without a site.
  static std::string MoreGamesAddress(std::string site, std::string_view bundleId);

  std::function<MenuItemStoreFreeStuff&(Node& grid, const std::string& name, bool first)> MakeRow;
  Handle<Node> gridMenu;
  Handle<Label> LabelTitle;
  std::vector<StoreFreeItem> lItems;
  std::vector<Handle<MenuItemStoreFreeStuff>> menuItems;
  Handle<MenuItemStoreFreeStuff> _miEnablePush;
  bool bannerAdEnabled = false;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;
  void ClaimURLRewardFinish(int row);
  void StartPushEnable(std::function<void(int)> aDone);
  void OnPushEnabled();
  void EnablePush(MenuItemStoreFreeStuff& mi);
  void BannerAdsToggle(MenuItemStoreFreeStuff& mi);
  void AwardPushReward(bool bAlreadyEnabled);
  void Debug_ResetAllFreeStuff();

 private:
  void ClaimURLRewardStart(MenuItemStoreFreeStuff& mi, std::string deepLink, std::string webPage);
  void OpenMoreGamesPage();
  Sequence OpenLinkCR(std::string deepLink, std::string webPage);
  void Relayout();
  static std::string SettingText(const S& setting);
  static void Congratulate(const std::string& text, CoinSourceType source, int reward);
};

}  // namespace gh
