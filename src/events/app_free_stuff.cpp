/*
 * Runs a page of rewards that pay veriduvi for following a link or enabling push, plus a banner ad
 * switch and a screen of more games. Init builds one row per entry of lItems, and Clicked sends a
 * pressed row either through the link table or to its own handler. A link reward goes from a popup
 * to ClaimURLRewardStart, which credits and saves it before the link opens, and
 * ClaimURLRewardFinish later hides the row and congratulates. The row's claimed flag guards a
 * running game against paying twice, and the number saved under its saveKey does so across runs.
 */
#include "events/app_free_stuff.h"

#include <cctype>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence_runner.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/android_helpers.h"
#include "services/app_notifications.h"
#include "services/quorvel_analytics.h"
#include "services/tivvet_news_client.h"

namespace gh {

namespace {

struct Link {
  StoreFreeItem type;
  const char* title;
  const char* text;
  const char* deepPrefix;
  const AppFreeStuff::S* id;
  const AppFreeStuff::S* page;
  const char* deepSuffix;
};

constexpr Link kLinks[] = {
    {StoreFreeItem::Instagram, "INSTAGRAM",
     "You will be taken to Quorvel's Instagram.\n\nTap 'FOLLOW' and come back to claim your reward!",
     "instagram://user?username=", &AppFreeStuff::kInstagramUser, &AppFreeStuff::kInstagramPage, ""},
    {StoreFreeItem::RedditSub, "REDDIT",
     "You will be taken to our Subreddit page.\n\nTap 'JOIN' and come back to claim your reward!", "reddit:///r/",
     &AppFreeStuff::kForumName, &AppFreeStuff::kForumPage, "/"},
    {StoreFreeItem::FacebookLike, "FACEBOOK",
     "You will be taken to our Facebook page.\n\nTap 'LIKE' and come back to claim your reward!", "fb://page/",
     &AppFreeStuff::kFacebookPageId, &AppFreeStuff::kFacebookPage, ""},
    {StoreFreeItem::TwitterFollow, "TWITTER",
     "You will be taken to Quorvel's Twitter.\n\nTap 'FOLLOW' and come back to claim your reward!",
     "twitter://user?screen_name=", &AppFreeStuff::kTwitterUser, &AppFreeStuff::kTwitterPage, ""},
    {StoreFreeItem::LearnBitcoin, "BITCOIN VIDEO",
     "You will be taken to a short video about Bitcoin.\n\nCome back afterwards to claim your reward!", "youtube://",
     &AppFreeStuff::kVideoId, &AppFreeStuff::kVideoPage, ""},
};

// Tells which rows disappear for good once claimed. More games pays nothing and the banner switch
// can be flipped again and again, so Init must not hide either of them on a saved mark.
bool ClaimOnce(StoreFreeItem type) {
  return type != StoreFreeItem::MoreGames && type != StoreFreeItem::EnableBannerAds && type != StoreFreeItem::none;
}

}  // namespace

AppFreeStuff* AppFreeStuff::Instance() { return FindInstance<AppFreeStuff>(); }

bool AppFreeStuff::isBannerAdEnabled() {
  // Without a page the saved choice answers, and it counts as off if nothing was saved. With a
  // page its field answers, which BannerAdsToggle keeps equal to the saved value.
  const AppFreeStuff* page = FindInstance<AppFreeStuff>();
  return page ? page->bannerAdEnabled : MySettings::Load(SaveKeys::freeStuffBannerAds, false);
}

// Gives an empty string when there is no host. Callers take empty as "not configured" and fall
// back or do nothing.
std::string AppFreeStuff::SettingText(const S& setting) {
  const PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? host->config().Get(setting) : std::string();
}

void AppFreeStuff::Init() {
  AppBase::Init();
  lItems = {StoreFreeItem::Instagram,     StoreFreeItem::RedditSub,    StoreFreeItem::FacebookLike,
            StoreFreeItem::TwitterFollow, StoreFreeItem::LearnBitcoin, StoreFreeItem::MoreGames};
  bannerAdEnabled = MySettings::Load(SaveKeys::freeStuffBannerAds, false);
  Node* grid = gridMenu.get();
  // The item list and the banner choice are set even when there is no grid to build rows in.
  if (!grid || !MakeRow) return;
  for (size_t i = 0; i < lItems.size(); ++i) {
    MenuItemStoreFreeStuff& row = MakeRow(*grid, Format("FreeStuff_Item {0:d3}", int(i)), i == 0);
    row.AppParent = this;
    // Goes before the checks below, which depend on the row's type and saveKey.
    row.SetItem(lItems[i]);
    row.node().SetShown(true);
    // A claimed row is hidden, not left out: it still goes into menuItems, so a position there
    // stays the same as in lItems and can serve as the row's index.
    if (ClaimOnce(row.type) && MySettings::Load(row.saveKey, 0) == 1) row.node().SetShown(false);
    if (row.type == StoreFreeItem::EnablePush) _miEnablePush = &row;
    menuItems.emplace_back(&row);
  }
  Relayout();
}

// Places the rows again and gives the scroll view the new content length. It has to follow any
// change in which rows are shown, or the list keeps its old layout and scroll range.
void AppFreeStuff::Relayout() {
  Node* grid = gridMenu.get();
  if (Grid* layout = grid ? grid->Get<Grid>() : nullptr) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppFreeStuff::OnShown() {
  AppBase::OnShown();
  // Needed on each showing, because rows hidden while the page was not shown skip their own
  // Relayout.
  Relayout();
  if (const PanelMain* main = PanelMain::InstanceIfAny())
    QuorvelAnalytics::ScreenVisit("App_FreeStuff", nullptr, float(main->_StatTimeOnlinePlayed));
}

void AppFreeStuff::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemStoreFreeStuff*>(item);
  PanelMain* main = PanelMain::InstanceIfAny();
  // A row claimed already waits for its congratulation: pressing it again gives nothing more.
  if (!row || !main || row->claimed) return;
  main->EventEnsureTime(10);
  for (const Link& link : kLinks) {
    if (link.type != row->type) continue;
    const std::string id = SettingText(*link.id);
    // Without an id there is no deep link at all, not a bare prefix, so OpenLinkCR goes straight
    // to the web page.
    std::string deep = id.empty() ? "" : std::string(link.deepPrefix) + id + link.deepSuffix;
    std::string page = SettingText(*link.page);
    PopupRequest ask{.style = "Phone",
                     .title = link.title,
                     .text = link.text,
                     .icon = row->Icon ? row->Icon->sprite_name() : "",
                     .button1 = "NAH",
                     .button3 = "OK!"};
    // The answer comes after this function has returned, so the page and the row are held by
    // handles and checked again, and both addresses are captured as copies.
    ask.callback = [self = Handle<AppFreeStuff>(this), mi = Handle<MenuItemStoreFreeStuff>(row), deep, page](
                       int button, const std::string&) {
      // Only OK claims. Any other answer leaves the row unclaimed, so it can be pressed again.
      if (button == 3 && self && mi) self->ClaimURLRewardStart(*mi, deep, page);
    };
    main->neighbours().ShowPopup(std::move(ask));
    return;
  }
  // Reached only by types that have no entry in kLinks.
  switch (row->type) {
    case StoreFreeItem::EnablePush:
      EnablePush(*row);
      break;
    case StoreFreeItem::EnableBannerAds:
      BannerAdsToggle(*row);
      break;
    case StoreFreeItem::MoreGames:
      // As on an Android phone: the publisher's own screen of its games, which pays nothing. The development editor
      // has no such screen and shows the publisher's web page instead.
      if (D::InEditor())
        OpenMoreGamesPage();
      else
        TivvetNewsClient::ShowMoreGames();
      break;
    default:
      break;
  }
}

// Builds the address from the site setting and the bundle id. All trailing slashes of the site are
// dropped so that the path joins with exactly one, and an empty site gives an empty address, which
// OpenMoreGamesPage does not open.
std::string AppFreeStuff::MoreGamesAddress(std::string site, std::string_view bundleId) {
  while (!site.empty() && site.back() == '/') site.pop_back();
  if (site.empty()) return {};
  std::string query;
  // The unsigned type matters: a negative char would be invalid for isalnum and would index before
  // the hex digits. Characters outside the plain set become a percent sign and two digits, so a
  // space, 0x20, gives "%20".
  for (unsigned char c : bundleId) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
      query += char(c);
    else
      query += {'%', "0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 15]};
  }
  return site + "/more_games/?bundle_id=" + query + "&platform=ios";
}

void AppFreeStuff::OpenMoreGamesPage() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!host || !main) return;
  const std::string address = MoreGamesAddress(SettingText(kMoreGamesSite), main->_bundleID);
  if (!address.empty()) host->platform().device().OpenUrl(address);
}

void AppFreeStuff::ClaimURLRewardStart(MenuItemStoreFreeStuff& mi, std::string deepLink, std::string webPage) {
  PanelMain* main = PanelMain::InstanceIfAny();
  // Checked again although Clicked did so, since the popup's answer arrives later and the row may
  // have been claimed meanwhile.
  if (!main || mi.claimed) return;
  mi.claimed = true;
  main->EventEnsureTime(5);
  // The reward and the mark that it was claimed are saved together, before anything leaves the game.
  main->VeriduviChange(CoinSourceType::FreeStuffURL, mi.HbReward);
  MySettings::Save(mi.saveKey, 1);
  // Comes before SaveToDisk so that the balance goes out in the same write as the claim mark.
  main->SettingsBalanceSave();
  MySettings::SaveToDisk();
  // The row is passed on as its position in menuItems, the same numbering that
  // ClaimURLRewardFinish takes.
  int index = 0;
  for (size_t i = 0; i < menuItems.size(); ++i)
    if (menuItems[i].get() == &mi) index = int(i);
  scene().sequences().Start(*main, main->CR_ClaimReward(index));
  main->neighbours().ClosePhone();
  scene().sequences().Start(*main, OpenLinkCR(std::move(deepLink), std::move(webPage)));
}

// Both strings are taken by value so that they live in the coroutine through the wait; references
// would dangle once ClaimURLRewardStart returned.
Sequence AppFreeStuff::OpenLinkCR(std::string deepLink, std::string webPage) {
  co_await Seconds(0.5f);
  // The web page is the fallback for a deep link that is missing or does not open. If no page is
  // configured the deep link is tried once more through the device, and with both empty nothing
  // opens.
  if (!deepLink.empty() && AndroidHelpers::tryOpenURL(deepLink)) co_return;
  const std::string address = webPage.empty() ? deepLink : webPage;
  if (address.empty()) co_return;
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) host->platform().device().OpenUrl(address);
}

// Ends a link claim by hiding the row and showing the congratulation. It credits nothing, as
// ClaimURLRewardStart has already paid, and an index out of range or a row that is gone is
// ignored.
void AppFreeStuff::ClaimURLRewardFinish(int row) {
  if (row < 0 || size_t(row) >= menuItems.size()) return;
  MenuItemStoreFreeStuff* mi = menuItems[size_t(row)].get();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!mi || !main) return;
  mi->node().SetShown(false);
  if (IsShown()) Relayout();
  main->EventEnsureTime(5);
  Congratulate(Format("You earned {0} veriduvi!", mi->HbReward), CoinSourceType::FreeStuffURL, mi->HbReward);
}

// Shared by the link and push rewards. The callback looks PanelMain up again because it runs when
// the popup is answered, long after this call.
void AppFreeStuff::Congratulate(const std::string& text, CoinSourceType source, int reward) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  PopupRequest yay{.style = "Phone",
                   .title = "CONGRATULATIONS",
                   .text = text,
                   .icon = "GetDeraravuv1",
                   .button2 = "YAY!",
                   .paysOnClose = true};
  // Already credited when it was claimed: the gems only fly to show it.
  yay.callback = [source, reward](int, const std::string&) {
    if (PanelMain* m = PanelMain::InstanceIfAny())
      m->SpawnCoin(source, PanelMain::SpawnMode::spawnVeriduvi, reward, nullptr, 0, false, false);
  };
  main->neighbours().ShowPopup(std::move(yay));
}

// Asks in two popups, an explanation and then the question. aDone may be empty; it gets 1 when the
// player presses OK, and 0 on a refusal or when remote notifications are already enabled, in which
// case no popup appears. The 1 reports the player's consent, not that push is working.
void AppFreeStuff::StartPushEnable(std::function<void(int)> aDone) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  if (AppNotifications::isRemoteNotificationEnabled()) {
    if (aDone) aDone(0);
    return;
  }
  main->EventEnsureTime(10);
  const std::string icon = _miEnablePush && _miEnablePush->Icon ? _miEnablePush->Icon->sprite_name() : std::string();
  PopupRequest first{.style = "Phone",
                     .title = "ENABLE PUSH",
                     .text =
                         "Maximize your earnings by allowing us to notify you when you have lots of bitcoins "
                         "piled up.\n\nYou can disable in settings at any time.",
                     .icon = icon,
                     .button2 = "NEXT >",
                     .paysOnClose = true};
  // Each callback keeps its own copy of aDone, since this function and then the first callback
  // have returned by the time the second popup is answered.
  first.callback = [aDone](int, const std::string&) {
    PanelMain* m = PanelMain::InstanceIfAny();
    if (!m) return;
    m->EventEnsureTime(10);
    m->neighbours().Notify("EmailRewards.PushPrompt");
    PopupRequest second{.style = "Phone",
                        .title = "ENABLE PUSH",
                        .text = "Would you like to Enable Push Notifications?",
                        .button1 = "NAH",
                        .button3 = "OK!",
                        .paysOnClose = true};
    second.callback = [aDone](int button, const std::string&) {
      PanelMain* mm = PanelMain::InstanceIfAny();
      if (button == 3 && mm) {
        mm->EventEnsureTime(5);
        mm->neighbours().ClosePhone();
        if (AppNotifications* notifications = AppNotifications::InstanceIfAny()) notifications->EnableRemoteAward();
        if (aDone) aDone(1);
      } else if (aDone) {
        aDone(0);
      }
    };
    m->neighbours().ShowPopup(std::move(second));
  };
  main->neighbours().ShowPopup(std::move(first));
}

void AppFreeStuff::OnPushEnabled() {
  QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent::enable, "");
  AwardPushReward(false);
}

// A device token means push is already on, so the reward is paid at once. Otherwise only the
// prompt starts, with no aDone, and the payment is left to OnPushEnabled.
void AppFreeStuff::EnablePush(MenuItemStoreFreeStuff&) {
  if (AppNotifications::isDeviceTokenAvailable())
    AwardPushReward(true);
  else
    StartPushEnable({});
}

// Both push paths end here, and the claimed flag lets only the first of them pay. The argument
// changes nothing but the wording of the popup.
void AppFreeStuff::AwardPushReward(bool bAlreadyEnabled) {
  MenuItemStoreFreeStuff* mi = _miEnablePush.get();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!mi || !main || mi->claimed) return;
  mi->claimed = true;
  // As with the links: credited and marked together, the popup only shows it.
  main->VeriduviChange(CoinSourceType::PushEnable, mi->HbReward);
  MySettings::Save(mi->saveKey, 1);
  MySettings::SaveToDisk();
  mi->node().SetShown(false);
  if (IsShown()) Relayout();
  main->EventEnsureTime(5);
  Congratulate(Format(bAlreadyEnabled ? "Push Notifications already enabled!\n\nYou earned {0} veriduvi!"
                                      : "Push Notifications enabled!\n\nYou earned {0} veriduvi!",
                      mi->HbReward),
               CoinSourceType::PushEnable, mi->HbReward);
}

void AppFreeStuff::BannerAdsToggle(MenuItemStoreFreeStuff& mi) {
  bannerAdEnabled = !bannerAdEnabled;
  // Saved before the row is refreshed and the change is announced, so whoever asks
  // isBannerAdEnabled in response gets the new value. The switch holds even when there is no
  // PanelMain to announce it.
  MySettings::Save(SaveKeys::freeStuffBannerAds, bannerAdEnabled);
  mi.UpdateItem();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  main->neighbours().Notify("PanelMain.OnBannerAdPermOptInChange");
  main->neighbours().ShowPopup({.style = "Phone",
                                .title = "BANNER AD BONUS",
                                .text = bannerAdEnabled
                                            ? "Banner Ad Bonus activated!\n\nYou can disable at any time."
                                            : "Banner Ad Bonus de-activated!\n\nYou can re-enable at any time.",
                                .button2 = "OK!"});
}

// Makes every row claimable again by clearing the saved mark, the claimed flag and the hiding
// together; with any one left, the row would stay blocked now or vanish at the next Init. Veriduvi
// already paid is not taken back.
void AppFreeStuff::Debug_ResetAllFreeStuff() {
  for (const Handle<MenuItemStoreFreeStuff>& handle : menuItems)
    if (MenuItemStoreFreeStuff* row = handle.get()) {
      // Rows without a save key have no mark to clear.
      if (row->saveKey != SaveKeys::none) MySettings::Save(row->saveKey, 0);
      row->claimed = false;
      row->node().SetShown(true);
    }
  Relayout();
}

}  // namespace gh
