#include "scene/drone_screen.h"

#include "core/panel_main.h"
#include "events/shipping_box.h"
#include "presentation/animation/custom_frame_animation.h"
#include "presentation/animation/custom_sprite_animation.h"
#include "scene/build.h"

namespace gh {

namespace {

constexpr float kLayerScale = 0.75f;  // the drone's numbers are laid out for a screen a third taller than ours
constexpr float kDroneScale = 1.25f;  // the drones' drawings, a little larger than their native size
constexpr Vec2 kBoxArt{32, 32};       // the box at scale 1; its drawing is finer, for the larger scales
// The drawing leaves room round the box for the light and sparkles of its opening.
constexpr float kBoxNative = 176;  // the drawing's own size
constexpr Vec2 kBoxDrawing = kBoxArt * (kBoxNative / 96.f);

constexpr TextStyle kDroneLabel{.weight = FontWeight::Bold,
                                .size = 26,
                                .color = kWhite,
                                .outlineColor = theme::kInk,
                                .outlineWidth = 3,
                                .maxLines = 1};

CustomFrameAnimation& AddDroneSprite(Node& parent, const char* name, int depth, Handle<Sprite>& sprite,
                                     Handle<Sprite>& light) {
  Sprite& drone = AddSprite(parent, name, {.sprite = "Drone01", .depth = depth});
  drone.node().SetScale(kDroneScale);
  sprite = &drone;
  light = &AddSprite(drone.node(), std::string(name) + "Light", {.sprite = "Drone_Era3_Light", .depth = depth - 1});
  CustomFrameAnimation& anim = drone.node().Add<CustomFrameAnimation>();
  anim.AnimName = name;
  return anim;
}

}  // namespace

ShippingBox& BuildDroneScreen(Node& ui, PanelMain& main) {
  Node& layer = AddPanel(ui, "DroneLayer", {.depth = 20}).node();
  layer.SetScale(kLayerScale);
  Node& root = layer.AddChild("ShippingBox");
  // Hidden until the controller sends a drone; showing it runs the appearance.
  root.SetShown(false);
  ShippingBox& box = root.Add<ShippingBox>();
  main._BoxParent = &root;

  Node& hider = root.AddChild("Hider");
  box.Hider = &hider;

  // The box hangs under the drone until it falls; its panel fades it once opened. Panels are ordered among all
  // panels: this one lies just under the drone's and over the room's.
  Panel& fade = AddPanel(hider, "BoxFall", {.depth = 19});
  box.Box = &fade.node();
  box.BoxFade = &fade;
  Node& scaler = fade.node().AddChild("Scaler");
  box.Scaler = &scaler;
  Button& press = scaler.Add<Button>();
  press.SetSize(kBoxArt);
  press.SetPressScale(1);
  scaler.set_name("Box");
  box.sprBox = &press;
  box.sprBoxArt = &AddSprite(scaler, "BoxArt", {.sprite = "Box00", .size = kBoxDrawing, .depth = 4});
  Node& open = fade.node().AddChild("BoxOpen");
  box.BoxOpen = &open;
  Node& openScaler = open.AddChild("ScalerBoxOpen");
  box.ScalerBoxOpen = &openScaler;
  // The animation shows each frame at its native size; this brings the drawing to the closed box's size.
  Node& fit = openScaler.AddChild("BoxOpenFit");
  fit.SetScale(kBoxDrawing.x / kBoxNative);
  Sprite& openSprite = AddSprite(fit, "BoxOpenSpr", {.sprite = "Box00", .depth = 6});
  box.BoxOpenSpr = &openSprite;
  CustomSpriteAnimation& opening = openSprite.node().Add<CustomSpriteAnimation>();
  opening.namePrefix = "Box";
  opening.loop = false;
  opening.makePixelPerfect = false;
  opening.mActive = false;
  box.BoxOpenAnimation = &opening;
  open.SetShown(false);
  box.boxLabel =
      &AddLabel(fade.node(), "DroneLabel", {.at = {0, -71}, .size = {220, 40}, .style = kDroneLabel, .depth = 8});

  // The drone in front of the box it carries.
  box.DroneHoverAnimation = &AddDroneSprite(hider, "DroneHover", 12, box.DroneHover, box.DroneLightHover);
  box.DroneDropAnimation = &AddDroneSprite(hider, "DroneDrop", 12, box.DroneDrop, box.DroneLightDrop);
  box.DroneDrop->node().SetShown(false);
  // The collider draws nothing: the drone's sprites are its look.
  Node& collider = hider.AddChild("Drone");
  collider.SetPosition({0, 5});
  Button& tap = collider.Add<Button>();
  tap.SetSize({170, 120});
  tap.SetDepth(14);
  tap.SetPressScale(1);
  tap.OnClick(box, &ShippingBox::OnClick);
  box.DroneCollider = &tap;
  return box;
}

}  // namespace gh
