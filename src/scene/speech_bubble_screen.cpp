#include "scene/speech_bubble_screen.h"

#include "core/smart_phone.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/speech_bubble.h"
#include "scene/build.h"
#include "scene/popup_screen.h"

namespace gh {

namespace {
constexpr int kDepth = 56;            // over the room and the HUD, under the phone and every window
constexpr Vec2 kAboveHead{-20, 150};  // the tail's tip, just over the character's head
}  // namespace

SpeechBubble& BuildSpeechBubbleScreen(Node& ui) {
  Node& root = ui.AddChild("Speech");
  SpeechBubble& speech = root.Add<SpeechBubble>();
  speech.SetNeighbours(MakeGamePopupNeighbours());
  Panel& panel = AddPanel(root, "SpeechPanel", {.depth = kDepth});

  Node& bubble = panel.node().AddChild("SpeechBubble");
  bubble.SetPosition(kAboveHead);
  speech.SpeechBubbleParent = &bubble;

  // The background grows from its tail, so the bubble pops out of the character's head.
  Box& bg = AddBox(bubble, "SpeechBubbleBG",
                   {.at = {0, 14},
                    .size = {200, 80},
                    .colour = theme::kCream,
                    .radius = 22,
                    .outline = theme::kOutline,
                    .lip = theme::kCardShadow,
                    .lip_height = 4,
                    .depth = 1});
  bg.SetPivot({0.5f, 0});
  speech.BubbleBackground = &bg;
  TouchArea& tap = bg.node().Add<TouchArea>();
  tap.SetPivot({0.5f, 0});
  tap.SetSize(bg.size());
  tap.SetDepth(3);
  tap.Pressed.Subscribe(speech, [&speech](const PointerEvent&) { speech.Click_Bubble(); });
  speech.BubbleTapArea = &tap;
  // The phone coming up, or coming back from a room preview, closes a showing bubble.
  if (SmartPhone* phone = ui.scene().Find<SmartPhone>())
    phone->OnPhoneOpening.Subscribe(speech, [] { SpeechBubble::CloseWindow(false); });

  Box& tail = AddBox(
      bg.node(), "Tail",
      {.at = {0, 2}, .size = {22, 22}, .colour = theme::kCream, .radius = 4, .outline = theme::kOutline, .depth = 0});
  tail.node().SetRotation(45);

  Label& line = AddLabel(bg.node(), "SpeechText",
                         {.at = {0, 32},
                          .size = {300, 120},  // a long line shrinks rather than cover the news bar
                          .style = theme::kBody,
                          .overflow = TextOverflow::ShrinkToFit,
                          .pivot = {0.5f, 0},
                          .depth = 4});
  TextStyle style = line.style();
  style.align = TextAlign::Bottom;
  line.SetStyle(style);
  speech.LabelSpeechBubble = &line;

  // The tutorial's input blocker and pointing hand; the controller shows them.
  Node& blocker = panel.node().AddChild("BlockSpeechInput");
  TouchArea& block = blocker.Add<TouchArea>();
  block.SetSize({4000, 4000});
  block.SetDepth(-1);
  speech.BlockSpeechInput = &blocker;
  speech.FingerPointer = &AddSprite(panel.node(), "FingerPointer",
                                    {.at = {60, -40}, .sprite = "PointingHand", .size = {72, 72}, .depth = 8})
                              .node();
  return speech;
}

}  // namespace gh
