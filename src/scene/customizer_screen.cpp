/*
 * Builds the customiser window under the interface root and fills the avatar's pointers to the
 * parts it works with later. The arrows and the gender switch share one path: a click hands the
 * pressed node to Avatar_Adjust, which has to tell from that node what to change. Cancel, Random
 * and Save go to their own methods of the avatar. The look's rows hang in a grid, and a small
 * component on the same node lays them out again when a row is shown or hidden. The node names are
 * therefore part of the logic, not just labels.
 */
#include "scene/customizer_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "presentation/avatar/avatar.h"
#include "presentation/avatar/avatar_name_input.h"
#include "scene/build.h"
#include "scene/room_screen.h"

namespace gh {

namespace {

// Positions inside the card count from its centre, so y runs from -450 to 450. The outermost
// arrows sit at x = 200 and are 52 wide, which ends them at 226 and leaves 24 units to the card's
// edge.
constexpr Vec2 kCard{500, 900};
constexpr Vec2 kArrow{52, 52};
// Six units more than an arrow's height of 52, so arrows of neighbouring rows don't touch.
constexpr float kRowStep = 58;
constexpr TextStyle kRowLabel{.weight = FontWeight::Bold, .size = 19, .color = theme::kInk, .maxLines = 1};

// One stepping control: the avatar knows it by its node's name.
void AddArrow(Node& row, Avatar& avatar, const std::string& name, float x, const char* caption) {
  Button& button =
      AddButton(row, name, {.at = {x, 0}, .size = kArrow, .caption = caption, .colours = theme::kVioletButton});
  // The click carries the button's own node, held by a handle that is tested before use, so a
  // click on a node that is gone does nothing. The avatar is captured by reference and is also the
  // listener given to OnClick.
  button.OnClick(avatar, [&avatar, node = Handle<Node>(&button.node())] {
    if (node) avatar.Avatar_Adjust(*node);
  });
}

// The rows close up when one is hidden (the beard's, for a woman).
class CloseUpRows : public Component {
 public:
  // Step is where hidden rows are noticed, so the component asks for steps at setup.
  void Setup() override { EnableSteps(); }
  void Step(float) override {
    // One bit for each row, lowest bit first. With all seven rows shown the mask is 127; hiding
    // the third, the beard's, takes away 4 and gives 123. The mask has 32 bits, so a row past the
    // 32nd would not be noticed.
    uint32_t shown = 0, bit = 1;
    for (const auto& row : node().children()) {
      if (row->shown_self()) shown |= bit;
      bit <<= 1;
    }
    // The grid is laid out again only when the set of shown rows has changed, not on each frame.
    if (shown == shown_) return;
    shown_ = shown;
    if (Grid* grid = node().Get<Grid>()) grid->Reposition();
  }

 private:
  // All bits set is a mask that seven rows can't produce, so the first step lays the rows out
  // whatever is shown then.
  uint32_t shown_ = ~0u;
};

// A row of the look: arrows round the variant on the left, and round the colour on the right when it has one.
Node& AddRow(Node& rows, Avatar& avatar, const char* name, const char* title, const char* colour) {
  // The name is the prefix of the row and its arrows: "Hair" gives HairRow, HairLeft, HairRight,
  // HairUp and HairDown. Renaming a row changes what Avatar_Adjust receives. Each label fills the
  // gap between its arrows exactly: those at -200 and -56 leave -174 to -82, which is 92 wide and
  // centred on -128.
  Node& row = rows.AddChild(std::string(name) + "Row");
  // Two groups, each kept a good margin inside the card.
  AddArrow(row, avatar, std::string(name) + "Left", -200, "<");
  AddLabel(row, "Title", {.at = {-128, 0}, .size = {92, 40}, .text = title, .style = kRowLabel});
  AddArrow(row, avatar, std::string(name) + "Right", -56, ">");
  // A null colour leaves out the right-hand group; the left one keeps its place, so the variants
  // still line up from row to row.
  if (colour) {
    AddArrow(row, avatar, std::string(name) + "Up", 56, "<");
    AddLabel(row, "Colour", {.at = {128, 0}, .size = {92, 40}, .text = colour, .style = kRowLabel});
    AddArrow(row, avatar, std::string(name) + "Down", 200, ">");
  }
  return row;
}

}  // namespace

void BuildCustomizerScreen(Node& ui, Avatar& avatar) {
  Node& card = AddWindow(ui, "Customizer", {.size = kCard, .depth = 300});
  // AddWindow returns the inner card, but the avatar is given the node around it, so it holds the
  // window as a whole.
  avatar._AvatarCustomizer = card.parent();
  AddLabel(card, "Title", {.at = {0, 410}, .size = {440, 44}, .text = "Make it you!", .style = theme::kTitle});

  // The preview: the same drawing as at the desk, larger, on a soft round backdrop.
  AddBox(card, "PreviewBack", {.at = {0, 250}, .size = {230, 190}, .colour = theme::kCardShadow, .radius = 100});
  Node& preview = card.AddChild("Preview");
  preview.SetPosition({6, 280});
  preview.SetScale(1.3f);
  AddAvatarDrawing(avatar, preview, {"CharMaleHandsIdle00", "CharFace00", "CharMaleHair1", false}, 10);

  Button& gender = AddButton(
      card, "Gender", {.at = {-185, 270}, .size = {64, 64}, .colours = theme::kBlueButton, .icon = "Avatar-GenderM"});
  gender.OnClick(avatar, [&avatar, node = Handle<Node>(&gender.node())] {
    if (node) avatar.Avatar_Adjust(*node);
  });
  AddLabel(card, "GenderCaption", {.at = {-185, 222}, .size = {100, 24}, .text = "Switch", .style = theme::kSmall});

  Node& nameRow = card.AddChild("NameRow");
  nameRow.SetPosition({0, 100});
  AddBox(nameRow, "Field", {.size = {330, 50}, .colour = kWhite, .radius = 12, .outline = theme::kOutline, .depth = 1});
  AvatarNameInput& name = nameRow.AddChild("CharName").Add<AvatarNameInput>();
  name.SetSize({310, 44});
  name.SetDepth(2);
  name.SetStyle(theme::kHeading);
  name.SetHint("Your name");
  name.max_length = 16;
  avatar._LabelCharName = &name;

  Node& rows = card.AddChild("Rows");
  rows.SetPosition({0, 35});
  // A cell width of zero keeps the grid from shifting rows sideways; only the vertical step
  // counts.
  Grid& rowGrid = rows.Add<Grid>();
  rowGrid.cell = {0, kRowStep};
  rows.Add<CloseUpRows>();
  AddRow(rows, avatar, "Skin", "Skin", nullptr);
  AddRow(rows, avatar, "Hair", "Hair", "Colour");
  // The beard, hat and glasses rows are handed to the avatar. It only has to show or hide them:
  // CloseUpRows sees the change on its next step and closes the gap.
  avatar._FacialHairChooser = &AddRow(rows, avatar, "Face", "Beard", "Colour");
  AddRow(rows, avatar, "Shirt", "Shirt", "Colour");
  avatar._HatChooser = &AddRow(rows, avatar, "Hat", "Hat", nullptr);
  avatar._GlassesChooser = &AddRow(rows, avatar, "Glasses", "Glasses", nullptr);
  AddRow(rows, avatar, "Mask", "Mask", nullptr);
  // Called once all rows exist, so that the first layout doesn't wait for a step.
  rowGrid.Reposition();

  Node& grid = card.AddChild("ButtonGrid");
  grid.SetPosition({0, -392});
  // The three buttons are given no position of their own and start on this node's origin. The
  // avatar receives the node and each button, through which they can be arranged.
  avatar.ButtonGrid = &grid;
  Button& cancel =
      AddButton(grid, "CustomizerCancel", {.size = {148, 60}, .caption = "CANCEL", .colours = theme::kRedButton});
  cancel.OnClick(avatar, &Avatar::Click_Cancel);
  avatar.ButtonCancel = &cancel;
  Button& random =
      AddButton(grid, "CustomizerRandom", {.size = {148, 60}, .caption = "RANDOM", .colours = theme::kBlueButton});
  random.OnClick(avatar, &Avatar::Click_Random);
  avatar.ButtonRandom = &random;
  // Built without a caption, because two labels, SAVE and DONE!, lie on the same spot. Both start
  // shown, so whoever holds the two nodes must keep just one of them visible.
  Button& save = AddButton(grid, "CustomizerSave", {.size = {148, 60}});
  save.OnClick(avatar, &Avatar::Click_Save);
  avatar.ButtonSave = &save;
  avatar._SaveLabel =
      &AddLabel(
           save.node(), "Caption",
           {.at = {0, theme::kButtonLip / 2}, .size = {128, 44}, .text = "SAVE", .style = theme::kCaption, .depth = 21})
           .node();
  avatar._SaveLabelNewPlayer = &AddLabel(save.node(), "CaptionNew",
                                         {.at = {0, theme::kButtonLip / 2},
                                          .size = {128, 44},
                                          .text = "DONE!",
                                          .style = theme::kCaption,
                                          .depth = 21})
                                    .node();
}

}  // namespace gh
