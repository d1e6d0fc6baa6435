/*
 * Drives the UI through a real scene with scripted fingers, wheel turns and typed text. A small
 * Screen helper builds the tree, and the tests then ask UiSystem which widget a point hits or
 * count the events that buttons, scroll views and text inputs raise. Changes to the tree are
 * mostly followed by a frame before the next question, while presses and releases act at once.
 * Positions are in UI units with the origin in the middle of the screen and y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace gh {
namespace {

// Member order matters: ui is made inside scene, so scene has to be constructed first. The
// constructor body runs after both, which means StartUp already finds the UiSystem in the tree.
struct Screen {
  Scene scene;
  UiSystem& ui = scene.root().AddChild("UI").Add<UiSystem>();
  Screen() { scene.StartUp(); }

  Button& AddButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, int depth = 0) {
    Node& node = parent.AddChild(name);
    node.SetPosition(at);
    Button& button = node.Add<Button>();
    button.SetSize(size);
    button.SetDepth(depth);
    return button;
  }
  Panel& AddPanel(const std::string& name, int depth, bool modal = false) {
    Panel& panel = scene.root().AddChild(name).Add<Panel>();
    panel.SetDepth(depth);
    panel.SetModal(modal);
    return panel;
  }
  // One finger goes down and up on the same spot, with a frame after each step as in a running
  // game. Tests that need to change something between press and release call ui themselves.
  void Tap(Vec2 at) {
    ui.Press(0, at);
    scene.Frame(1.f / 60);
    ui.Release(0, at);
    scene.Frame(1.f / 60);
  }
};

TEST(ScreenShape, KeepsTheWidthWhenTallerAndTheHeightWhenWiderUpTo720) {
  struct Case {
    int width, height;
    Vec2 units;
  };
  // 1080x2400 keeps 540 units of width and gets 540 * 2400 / 1080 = 1200 of height. 1536x2048
  // keeps 960 of height and gets 960 * 3 / 4 = 720 of width. 2000x1000 would need 1920 units of
  // width, so it stops at 720 and no longer has the shape of the screen.
  for (Case c : {Case{1080, 1920, {540, 960}}, Case{1080, 2400, {540, 1200}}, Case{1536, 2048, {720, 960}},
                 Case{2000, 1000, {720, 960}}}) {
    Rect visible = ScreenShape::VisibleRect(c.width, c.height);
    EXPECT_NEAR(visible.width, c.units.x, 0.01) << c.width << "x" << c.height;
    EXPECT_NEAR(visible.height, c.units.y, 0.01) << c.width << "x" << c.height;
    EXPECT_NEAR(visible.Centre().x, 0, 0.01);
  }
}

TEST(UiSystem, TheTopMostWidgetTakesThePressByPanelThenWidgetDepth) {
  Screen s;
  Panel& back = s.AddPanel("Back", 0);
  Panel& front = s.AddPanel("Front", 5);
  Button& low = s.AddButton(front.node(), "Low", {0, 0}, {100, 100}, 1);
  Button& high = s.AddButton(front.node(), "High", {0, 0}, {100, 100}, 3);
  // Widget depth counts within a panel: 99 in the panel of depth 0 still lies under 1 in the panel
  // of depth 5.
  Button& behind = s.AddButton(back.node(), "Behind", {0, 0}, {100, 100}, 99);
  EXPECT_EQ(s.ui.HitTest({10, 10}), &high);
  // A disabled button lets the press through to the next widget below it instead of swallowing it.
  high.SetEnabled(false);
  EXPECT_EQ(s.ui.HitTest({10, 10}), &low);
  front.node().SetShown(false);
  s.scene.Frame(0.016f);
  EXPECT_EQ(s.ui.HitTest({10, 10}), &behind);
  EXPECT_EQ(s.ui.HitTest({300, 10}), nullptr);
}

TEST(UiSystem, AWindowShrunkToNothingTakesNoPress) {
  Screen s;
  Panel& play = s.AddPanel("Play", 0);
  Button& mine = s.AddButton(play.node(), "Mine", {-200, 300}, {80, 80});
  Panel& phone = s.AddPanel("Phone", 10);
  Node& body = phone.node().AddChild("Body");
  Button& row = s.AddButton(body, "Row", {0, 0}, {80, 80});
  EXPECT_EQ(s.ui.HitTest({0, 0}), &row);
  // The row is not hidden or disabled here; its area alone has gone. The phone panel is not modal,
  // so its greater depth does not keep the press from Mine.
  body.SetScale(0);  // shrunk away, as the phone is while the room is previewed
  EXPECT_EQ(s.ui.HitTest({0, 0}), nullptr);
  EXPECT_EQ(s.ui.HitTest({-200, 300}), &mine);
}

TEST(UiSystem, AModalPanelCoversAndBlocksWhatLiesBelowIt) {
  Screen s;
  Panel& play = s.AddPanel("Play", 0);
  Button& mine = s.AddButton(play.node(), "Mine", {-200, 0}, {80, 80});
  Panel& popup = s.AddPanel("Popup", 10, true);
  Button& ok = s.AddButton(popup.node(), "Ok", {0, 0}, {80, 80});
  // The point lies outside Ok, yet the press does not fall through to Mine: a modal panel blocks
  // the whole screen, not just the area of its widgets.
  EXPECT_EQ(s.ui.HitTest({-200, 0}), nullptr);
  EXPECT_TRUE(s.ui.IsCovered(mine));
  EXPECT_FALSE(s.ui.IsCovered(ok));
  popup.node().SetShown(false);
  s.scene.Frame(0.016f);
  EXPECT_EQ(s.ui.HitTest({-200, 0}), &mine);
}

// The list of widgets is kept from frame to frame while the tree stays as it was; each change below must reach it.
TEST(UiSystem, PressesFollowEveryChangeOfTheTreeAfterTheListWasBuilt) {
  Screen s;
  Panel& back = s.AddPanel("Back", 0);
  Button& old = s.AddButton(back.node(), "Old", {0, 0}, {100, 100});
  // Runs a frame before asking, so that a change made just before has had its chance to reach the
  // list.
  auto next = [&] {
    s.scene.Frame(1.f / 60);
    return s.ui.HitTest({0, 0});
  };
  EXPECT_EQ(next(), &old);
  // Asked again with nothing changed, to go through the case where the list is kept.
  EXPECT_EQ(next(), &old);
  Button& added = s.AddButton(back.node(), "Added", {0, 0}, {100, 100}, 1);
  EXPECT_EQ(next(), &added);
  old.SetDepth(2);
  EXPECT_EQ(next(), &old);
  // An empty panel on top takes no press, so Old keeps it.
  Panel& front = s.AddPanel("Front", 5);
  EXPECT_EQ(next(), &old);
  // The button changes panel without changing its own depth of 1; the panel's 5 now lifts it above
  // Old, whose depth is 2.
  added.node().SetParent(front.node());
  EXPECT_EQ(next(), &added);
  front.SetDepth(-1);
  EXPECT_EQ(next(), &old);
  back.node().SetSiblingIndex(front.node().SiblingIndex());  // same depth: the later in the tree is on top
  front.SetDepth(0);
  EXPECT_EQ(next(), &old);
  // Back now comes before Front in the tree. Both panels have depth 0, and the tie goes to the
  // later panel before widget depths are compared: Added wins with 1 against Old's 2.
  back.node().SetSiblingIndex(0);
  EXPECT_EQ(next(), &added);
  added.node().Destroy();
  EXPECT_EQ(next(), &old);
  Panel& popup = s.AddPanel("Popup", 9);
  // Ok spans x from 150 to 250, so it does not lie over the point that next() asks about.
  Button& ok = s.AddButton(popup.node(), "Ok", {200, 0}, {100, 100});
  EXPECT_EQ(next(), &old);
  popup.SetModal(true);
  EXPECT_EQ(next(), nullptr);
  EXPECT_TRUE(s.ui.IsCovered(old));
  EXPECT_EQ(s.ui.HitTest({200, 0}), &ok);
  popup.node().SetShown(false);
  EXPECT_EQ(next(), &old);
}

TEST(UiSystem, APressAlwaysGetsItsReleaseButAClickOnlyWhenStillThere) {
  Screen s;
  Button& button = s.AddButton(s.scene.root(), "B", {0, 0}, {100, 60});
  int clicks = 0, releases = 0;
  button.Clicked.Subscribe(button, [&](Button&) { ++clicks; });
  button.Released.Subscribe(button, [&](Button&) { ++releases; });
  s.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  s.ui.Press(0, {0, 0});
  EXPECT_TRUE(button.pressed());
  // The button goes away while the finger is on it. The release still has to reach it, or it would
  // stay pressed, but it no longer counts as a click.
  button.node().SetShown(false);
  s.ui.Release(0, {0, 0});
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.pressed());
  button.node().SetShown(true);
  s.ui.Press(0, {0, 0});
  s.ui.Release(0, {300, 0});  // released elsewhere
  EXPECT_EQ(clicks, 1);
  // A press that ended without a click must leave the button at its full scale too.
  EXPECT_EQ(button.node().scale(), (Vec2{1, 1}));
}

// A window popping in moves its buttons away from a finger that stays put; the tap still counts. It used to need a
// second tap once the window had settled.
TEST(UiSystem, AStillFingerClicksAButtonThatMovedAwayUnderIt) {
  Screen s;
  Node& window = s.scene.root().AddChild("Window");
  window.SetScale(0.2f);
  Button& close = s.AddButton(window, "Close", {200, 120}, {56, 56});
  int clicks = 0;
  close.Clicked.Subscribe(close, [&](Button&) { ++clicks; });
  // At scale 0.2 the button's centre is at (200 * 0.2, 120 * 0.2) = (40, 24). At scale 1 it spans
  // 172 to 228 by 92 to 148, so the unmoved finger is well outside it on release.
  s.ui.Press(0, {40, 24});
  window.SetScale(1);
  s.ui.Release(0, {40, 24});
  EXPECT_EQ(clicks, 1);
  s.ui.Press(0, {200, 120});
  // The button reaches 28 units from its centre and the finger moved 40, so this release misses
  // because of the finger and not because of the window.
  s.ui.Release(0, {200, 160});  // the finger slid off
  EXPECT_EQ(clicks, 1);
}

TEST(UiSystem, SwitchingInputOffReleasesPressesAsCancelledAndTwoFingersAreApart) {
  Screen s;
  Button& a = s.AddButton(s.scene.root(), "A", {-100, 0}, {80, 80});
  Button& b = s.AddButton(s.scene.root(), "B", {100, 0}, {80, 80});
  int clicks = 0;
  a.Clicked.Subscribe(a, [&](Button&) { ++clicks; });
  b.Clicked.Subscribe(b, [&](Button&) { ++clicks; });
  s.ui.Press(0, {-100, 0});
  s.ui.Press(1, {100, 0});
  // Finger 1 clicks B while finger 0 still holds A, so each press is kept under its own finger
  // number.
  s.ui.Release(1, {100, 0});
  EXPECT_EQ(clicks, 1);
  // A is released at once without a click. The late release of finger 0 and a new press must then
  // change nothing.
  s.ui.SetInputEnabled(false);
  EXPECT_FALSE(a.pressed());
  s.ui.Release(0, {-100, 0});
  s.ui.Press(0, {-100, 0});
  EXPECT_EQ(clicks, 1);
}

TEST(UiSystem, EveryTouchCountsAlsoOnNothingAndAHeldFingerStaysDownUntilItsRelease) {
  Screen s;
  s.AddButton(s.scene.root(), "A", {0, 0}, {80, 80});
  int touches = 0;
  s.ui.OnAnyTouch.Subscribe(s.ui, [&] { ++touches; });
  s.ui.Press(0, {200, 300});  // where no widget is
  EXPECT_EQ(touches, 1);
  EXPECT_TRUE(s.ui.AnyFingerDown());
  // Sliding onto a button and lifting there adds no touch: the count stays at 1 until the wheel
  // turns.
  s.ui.Move(0, {0, 0});
  s.ui.Release(0, {0, 0});
  EXPECT_FALSE(s.ui.AnyFingerDown());
  s.ui.Wheel({0, 0}, -1);
  EXPECT_EQ(touches, 2) << "a wheel turn is a touch";
  s.ui.SetInputEnabled(false);
  s.ui.Press(1, {0, 0});
  EXPECT_EQ(touches, 3) << "the screen is touched even while it takes no input";
  EXPECT_FALSE(s.ui.AnyFingerDown());
}

TEST(ScrollView, ADragTakesThePressFromTheRowAndFlingsWithInertiaInsideItsBounds) {
  Screen s;
  Node& list = s.scene.root().AddChild("List");
  Panel& clip = list.Add<Panel>();
  clip.SetClip(Rect::Centered({0, 0}, {300, 400}));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize({300, 400});
  Node& content = list.AddChild("Content");
  scroll.SetContent(content);
  Grid& grid = content.Add<Grid>();
  grid.cell = {300, 100};
  for (int i = 0; i < 10; ++i) s.AddButton(content, "Row" + std::to_string(i), {0, 0}, {300, 100});
  // Hidden before the grid lays out its rows: nine rows of 100 make the extent of 900, and Row4
  // moves up into the fourth place at -300.
  content.Find("Row3")->SetShown(false);
  scroll.SetContentExtent(grid.Reposition());
  EXPECT_FLOAT_EQ(scroll.content_extent(), 900);
  EXPECT_EQ(content.Find("Row4")->position(), (Vec2{0, -300}));
  scroll.ResetPosition();

  Button& row = *content.Find("Row0")->Get<Button>();
  int clicks = 0;
  row.Clicked.Subscribe(row, [&](Button&) { ++clicks; });
  // Taken once before the drag, because the row moves along with the content while the finger's
  // path must not.
  Vec2 at = row.node().WorldPosition();
  s.ui.Press(0, at);
  // Six steps of 8 units carry the finger 48 up. The first 8 go into telling a drag from a tap,
  // which leaves an offset of 40. From then on the press belongs to the scroll view, so the row
  // gets no click.
  for (int i = 1; i <= 6; ++i) {
    s.ui.Move(0, at + Vec2{0, 8.f * i});
    s.scene.Frame(1.f / 60);
  }
  s.ui.Release(0, at + Vec2{0, 48});
  EXPECT_EQ(clicks, 0);
  float after_drag = scroll.offset();
  EXPECT_FLOAT_EQ(after_drag, 40);  // the moves past the threshold scroll
  // Half a second without a finger: the content has to glide on by itself. The ten seconds after
  // that give it time to come to rest inside its bounds.
  for (int i = 0; i < 30; ++i) s.scene.Frame(1.f / 60);
  EXPECT_GT(scroll.offset(), after_drag);
  for (int i = 0; i < 600; ++i) s.scene.Frame(1.f / 60);
  EXPECT_LE(scroll.offset(), scroll.MaxOffset());
  EXPECT_FALSE(scroll.moving());
  scroll.SetFrozen(true);
  s.ui.Wheel({0, 0}, -3);
  float frozen = scroll.offset();
  s.ui.Wheel({0, 0}, -3);
  EXPECT_EQ(scroll.offset(), frozen);
  scroll.SetFrozen(false);
  s.ui.Wheel({0, 0}, 1);
  // One wheel step back is 60 units and stops at the start: from 100 it would go to 40, from 30 to
  // 0.
  EXPECT_FLOAT_EQ(scroll.offset(), std::max(0.f, frozen - 60));
}

TEST(Widget, AnchorsFollowTheScreen) {
  Screen s;
  Node& bar = s.scene.root().AddChild("TopBar");
  Widget& widget = bar.Add<Widget>();
  widget.SetSize({540, 100});
  widget.AnchorTo(Edge::Centre, 0, Edge::Top, -10);
  // 1080x2400 shows 1200 units of height, so the top edge is at 600. The bar's position is its
  // centre: 10 below the edge and half its height of 100 further down, at 540. No frame is needed
  // for it to move.
  s.ui.SetScreen(ScreenShape::VisibleRect(1080, 2400));
  EXPECT_EQ(bar.position(), (Vec2{0, 600 - 10 - 50}));
  s.ui.SetScreen(ScreenShape::VisibleRect(1080, 1920));
  EXPECT_EQ(bar.position(), (Vec2{0, 480 - 10 - 50}));
}

}  // namespace
}  // namespace gh

#include "engine/ui/text_input.h"

namespace gh {
namespace {

TEST(TextInput, TakesTypedCharactersUpToItsLengthAndSubmitsOnEnter) {
  // Screen comes from the unnamed namespace above; reopening it in the same source file continues
  // the same namespace.
  Screen s;
  Node& node = s.scene.root().AddChild("Name");
  TextInput& input = node.Add<TextInput>();
  input.SetSize({300, 50});
  input.max_length = 4;
  input.SetHint("Your name");
  std::string submitted;
  input.Submitted.Subscribe(input, [&](const std::string& v) { submitted = v; });
  s.scene.Frame(0.016f);
  // The hint is part of the shown text, behind a colour tag, while value() stays empty. Code that
  // reads what the player entered must use value().
  EXPECT_EQ(input.text(), "[9aa0b8]Your name");
  s.ui.TypeText("Ignored");  // no keyboard yet
  EXPECT_EQ(input.value(), "");
  s.Tap({0, 0});
  EXPECT_TRUE(input.focused());
  s.ui.TypeText("Zoë");
  // Length counts characters and not bytes: Zoë is three characters in four bytes, so A still fits
  // into the four.
  s.ui.TypeText("Ada!");  // one more fits, the rest does not
  EXPECT_EQ(input.value(), "ZoëA");
  // Two backspaces remove A and the whole of ë, not one of its two bytes.
  s.ui.TypeText("\b\b");
  EXPECT_EQ(input.value(), "Zo");
  s.ui.TypeText("\n");
  EXPECT_EQ(submitted, "Zo");
  s.ui.Back();
  EXPECT_FALSE(input.focused());
}

}  // namespace
}  // namespace gh
