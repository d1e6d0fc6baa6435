/*
 * Turns small specs into scene nodes: each helper adds a named child, puts a component on it,
 * copies the spec's values and returns the part for further wiring. The larger pieces are made of
 * the smaller ones, a button from a box, a sprite and a label, and a window from a panel and
 * boxes. Some child names are a contract: ButtonPaint and PaintButton look for "Face", and screens
 * look for "Dim" and "Backdrop".
 */
#include "scene/build.h"

#include "engine/ui/button.h"

namespace gh {

namespace {

// A disabled button shows a grey face, and its own colours again once enabled. It keeps the colours that its face
// had when it was disabled, and those it is painted while disabled. A face without an outline (a tint that only
// takes taps) keeps its look.
class ButtonPaint : public Component {
 public:
  // Runs on each change of the enabled state. The grey_ flag makes it act once per change: without
  // it, a second call while disabled would save the grey as the button's own colours and lose the
  // real ones.
  void Apply(Button& button) {
    Box* face = Face(button);
    if (!face || face->outline_width <= 0) return;
    if (!button.enabled() && !grey_) {
      own_ = {face->colour(), face->lip};
      grey_ = true;
      Show(*face, theme::kGreyButton);
    } else if (button.enabled() && grey_) {
      grey_ = false;
      Show(*face, own_);
    }
  }
  // While the face is grey the new colours are just stored, and Apply shows them when the button
  // is enabled again. Otherwise they go on the face at once.
  void Paint(Button& button, const theme::ButtonColours& colours) {
    if (grey_) {
      own_ = colours;
    } else if (Box* face = Face(button)) {
      Show(*face, colours);
    }
  }

 private:
  // Gives null for a button without a Face child or without a box on it; both callers then leave
  // the look alone.
  static Box* Face(Button& button) {
    Node* face = button.node().Find("Face");
    return face ? face->Get<Box>() : nullptr;
  }
  static void Show(Box& face, const theme::ButtonColours& colours) {
    face.SetColour(colours.face);
    face.lip = colours.lip;
  }
  theme::ButtonColours own_{};
  bool grey_ = false;
};

}  // namespace

Panel& AddPanel(Node& parent, std::string name, const PanelSpec& spec) {
  Panel& panel = parent.AddChild(std::move(name)).Add<Panel>();
  panel.SetDepth(spec.depth);
  panel.SetModal(spec.modal);
  if (spec.clip) panel.SetClip(spec.clip_rect);
  return panel;
}

Label& AddLabel(Node& parent, std::string name, const LabelSpec& spec) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(spec.at);
  Label& label = node.Add<Label>(spec.text, spec.style);
  label.SetSize(spec.size);
  label.SetPivot(spec.pivot);
  label.SetOverflow(spec.overflow);
  label.SetDepth(spec.depth);
  return label;
}

Sprite& AddSprite(Node& parent, std::string name, const SpriteSpec& spec) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(spec.at);
  Sprite& sprite = node.Add<Sprite>(spec.atlas, spec.sprite);
  sprite.SetColour(spec.colour);
  sprite.SetDepth(spec.depth);
  // Both sides must be above zero for the size to count; {40, 0} falls back to the picture's
  // native size, as an empty size does.
  if (spec.size.x > 0 && spec.size.y > 0)
    sprite.SetSize(spec.size);
  else
    sprite.MakeNativeSize();
  return sprite;
}

Box& AddBox(Node& parent, std::string name, const BoxSpec& spec) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(spec.at);
  Box& box = node.Add<Box>();
  box.SetSize(spec.size);
  box.SetColour(spec.colour);
  box.radius = spec.radius;
  box.outline_width = spec.outline;
  box.lip = spec.lip;
  box.lip_height = spec.lip_height;
  box.highlight = spec.highlight;
  box.SetDepth(spec.depth);
  return box;
}

Box& AddRibbon(Node& parent, std::string name, Vec2 at, Vec2 size) {
  return AddBox(parent, std::move(name),
                {.at = at,
                 .size = size,
                 .colour = theme::kBlue,
                 .radius = 20,
                 .outline = theme::kOutline,
                 .lip = theme::kBlueLip,
                 .lip_height = 5,
                 .highlight = 0.2f,
                 .depth = 2});
}

Button& AddButton(Node& parent, std::string name, const ButtonSpec& spec) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(spec.at);
  Button& button = node.Add<Button>();
  button.SetSize(spec.size);
  button.SetDepth(spec.depth);
  ButtonPaint& paint = node.Add<ButtonPaint>();
  // Subscribing here covers later changes to the button. The face need not exist yet, since it is
  // looked up by name when the event comes.
  button.EnabledChanged.Subscribe(paint, [&paint](Button& changed) { paint.Apply(changed); });
  AddBox(node, "Face",
         {.size = spec.size,
          .colour = spec.colours.face,
          .radius = theme::kButtonRadius,
          .outline = theme::kOutline,
          .lip = spec.colours.lip,
          .lip_height = theme::kButtonLip,
          .highlight = 0.22f,
          .depth = spec.depth});
  float caption_left = 0;
  if (!spec.icon.empty()) {
    // For a 280 by 64 button with a caption, the icon is 39.68 wide and centred at -140 + 19.84 +
    // 12 = -108.16. It reserves 47.68, so the caption moves right by 23.84 and is 280 - 20 - 47.68
    // = 212.32 wide. An icon without a caption is centred and reserves nothing.
    float icon_size = spec.size.y * 0.62f;
    bool alone = spec.caption.empty();
    float x = alone ? 0 : -spec.size.x / 2 + icon_size / 2 + 12;
    AddSprite(node, "Icon",
              {.at = {x, theme::kButtonLip / 2},
               .sprite = spec.icon,
               .size = {icon_size, icon_size},
               .depth = spec.depth + 1});
    caption_left = alone ? 0 : icon_size + 8;
  }
  if (!spec.caption.empty())
    AddLabel(node, "Caption",
             {.at = {caption_left / 2, theme::kButtonLip / 2},
              .size = {spec.size.x - 20 - caption_left, spec.size.y - theme::kButtonLip - 8},
              .text = spec.caption,
              .style = spec.style,
              .depth = spec.depth + 1});
  return button;
}

// Goes through ButtonPaint where there is one, so that painting a disabled button does not undo
// its grey. Buttons not made by AddButton may lack it; their face, if any, is coloured directly.
void PaintButton(Button& button, const theme::ButtonColours& colours) {
  if (ButtonPaint* paint = button.node().Get<ButtonPaint>()) {
    paint->Paint(button, colours);
    return;
  }
  if (Node* face = button.node().Find("Face"))
    if (Box* box = face->Get<Box>()) {
      box->SetColour(colours.face);
      box->lip = colours.lip;
    }
}

Node& AddWindow(Node& parent, std::string name, const WindowSpec& spec) {
  Panel& panel = AddPanel(parent, std::move(name), {.depth = spec.depth, .modal = true});
  Node& layer = panel.node();
  // The backdrop reaches beyond any screen shape; it takes the taps outside the card.
  Node& backdrop = layer.AddChild("Backdrop");
  TouchArea& outside = backdrop.Add<TouchArea>();
  outside.SetSize({4000, 4000});
  // Depth -1 puts the backdrop below the card's blocker at 0, so a tap on the card reaches the
  // card first.
  outside.SetDepth(-1);
  if (spec.dim) AddBox(layer, "Dim", {.size = {4000, 4000}, .colour = theme::kDim, .radius = 0, .depth = -1});
  Node& card = layer.AddChild("Card");
  card.SetPosition(spec.at);
  AddBox(card, "Frame",
         {.size = spec.size,
          .colour = spec.colour,
          .radius = theme::kCardRadius + 6,
          .outline = theme::kOutline + 0.5f,
          .lip = theme::kCardShadow,
          .lip_height = 6,
          .depth = 0});
  // A card takes the taps that land on it, so that they do not fall through to the backdrop.
  TouchArea& blocker = card.Add<TouchArea>();
  blocker.SetSize(spec.size);
  blocker.SetDepth(0);
  // The caller gets the card to fill; the layer, which holds the modal panel, is its parent.
  return card;
}

}  // namespace gh
