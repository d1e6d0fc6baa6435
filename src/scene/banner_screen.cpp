/*
 * Builds the house banner, a strip 720 wide at the bottom centre of the screen, and leaves it
 * hidden. The banner hangs in an anchored place node, so it can be shown or hidden without
 * touching the anchor. HouseBanner and GameText both receive the same node, so a change made
 * through one is seen by the other.
 */
#include "scene/banner_screen.h"

#include "core/game_text.h"
#include "events/ad_banner_manager.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {
constexpr TextStyle kSlogan{.weight = FontWeight::Bold,
                            .size = 22,
                            .color = theme::kButter,
                            .outlineColor = theme::kInk,
                            .outlineWidth = 2,
                            .align = TextAlign::Left,
                            .maxLines = 1};
constexpr TextStyle kLine{
    .weight = FontWeight::Bold, .size = 15, .color = theme::kLilac, .align = TextAlign::Left, .maxLines = 1};
}  // namespace

void BuildBannerScreen(Node& ui) {
  Node& root = AddPanel(ui, "BannerLayer", {.depth = 95}).node();
  // Both components sit on the layer's root, which stays shown, and not on the banner node that
  // gets hidden.
  root.Add<AdBannerManager>();
  HouseBanner& house = root.Add<HouseBanner>();
  Node& place = root.AddChild("HouseBannerPlace");
  Widget& anchor = place.Add<Widget>();
  anchor.SetSize({720, 50});
  anchor.AnchorTo(Edge::Centre, 0, Edge::Bottom, 0);
  PlaceNow(anchor);
  Node& banner = place.AddChild("HouseBanner");
  Button& tap = banner.Add<Button>();  // a banner takes its taps, so they do not mine through it
  tap.SetSize({720, 50});
  // A scale of 1 means that the strip does not shrink under a finger; no click action is attached
  // here.
  tap.SetPressScale(1);
  tap.SetDepth(1);
  AddBox(banner, "HouseBannerBack",
         {.size = {720, 52}, .colour = theme::kPlum, .radius = 0, .outline = theme::kOutline, .depth = 0});
  AddSprite(banner, "HouseBannerArt", {.at = {-190, 0}, .sprite = "HouseBannerArt", .size = {100, 50}, .depth = 2});
  AddLabel(banner, "HouseBannerSlogan",
           {.at = {-130, 9},
            .size = {380, 28},
            .text = "Glimmerhoard: the mine never sleeps!",
            .style = kSlogan,
            .pivot = {0, 0.5f},
            .depth = 3});
  AddLabel(banner, "HouseBannerLine",
           {.at = {-130, -13},
            .size = {380, 20},
            .text = "Invite a friend to dig beside you",
            .style = kLine,
            .pivot = {0, 0.5f},
            .depth = 3});
  house.banner = &banner;
  // GameText must exist by now to learn of the banner; without it this link is left out.
  if (GameText* text = GameText::InstanceIfAny()) text->_BottomAdBar = &banner;
  banner.SetShown(false);
}

}  // namespace gh
