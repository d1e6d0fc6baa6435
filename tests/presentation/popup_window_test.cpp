/*
 * Runs popups through their whole life: queued by the static Show, opened some frames later,
 * answered by a button, closed by a tween and followed by the next in the queue. Popups builds one
 * popup screen in a steered scene and collects each answer as an id with a text, in the order they
 * arrive. The tests step the frames themselves, because much of what they check is when something
 * happens: a click before the popup has opened, or after it has been answered, is meant to do
 * nothing. The one window serves every style in turn, so an earlier popup must leave no trace.
 */
#include "presentation/popup_window.h"

#include <gtest/gtest.h>

#include "core/game_text.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "popup_fixture.h"
#include "presentation/popup/popup_input_field.h"
#include "scene/popup_screen.h"

namespace gh {
namespace {

using Style = PopupWindowStyle;

// The defaulted comparison lets a test compare whole lists, which checks order and number of the
// answers as well as their content. GoogleTest finds PrintTo by its name and uses it to print a
// mismatch.
struct Answer {
  int id;
  std::string text;
  bool operator==(const Answer&) const = default;
  friend void PrintTo(const Answer& a, std::ostream* os) { *os << "(" << a.id << ", \"" << a.text << "\")"; }
};

struct Popups : Stage {
  PopupWindow& popup = BuildPopupScreen(scene.root().AddChild("Layer"));
  Object owner;
  std::vector<Answer> answers;

  Popups() {
    Steer(popup);
    scene.StartUp();
  }
  // The action is tied to owner, which lives as long as the list it writes to. The lambda keeps
  // this, so a Popups object has to stay where it was made.
  PopupAction Record() {
    return PopupAction(owner, [this](int id, std::string text) { answers.push_back({id, std::move(text)}); });
  }
  // Fills in what most tests do not care about: a fixed text, no icon, the main atlas. A settleId
  // of 0 marks a popup that CloseAll drops without an answer.
  void Show(Style style, std::string title, std::string btn1, std::string btn2, std::string btn3,
            std::string param1 = {}, int settleId = 0) {
    PopupWindow::Show(style, std::move(title), "Some text", "", std::move(btn1), std::move(btn2), std::move(btn3),
                      Record(), std::move(param1), "", "", SpriteAtlasID::main, settleId);
  }
  // Until the window has finished popping in.
  void Open() {
    // One frame more than the five a popup waits. The 0.8 s after that are enough for the slower
    // opening with an icon. A failed ASSERT here leaves Open but not the test that called it.
    Frames(6);
    ASSERT_TRUE(PopupWindow::isVisible());
    Seconds(0.8f);
  }
  std::string Title() const { return popup.LabelTitle->text(); }
  bool Shown(Node* node) const { return node && node->IsShown(); }
  template <class W>
  bool Shown(const Handle<W>& w) const {
    return w && w->IsShown();
  }
};

TEST(PopupWindow, OpensFiveFramesAfterShowAndTheNextOnlyOnceTheFirstHasClosed) {
  Popups p;
  p.Show(Style::Phone, "First", "", "OK!", "");
  p.Show(Style::Phone, "Second", "", "OK!", "");
  p.Frames(4);
  // Four frames are one too few; the fifth opens it. The queue then holds one entry, the second
  // popup, because the visible one has been taken out.
  EXPECT_FALSE(PopupWindow::isVisible());
  p.Frames(1);
  ASSERT_TRUE(PopupWindow::isVisible());
  EXPECT_EQ(p.Title(), "First");
  EXPECT_EQ(p.popup.lEntries().size(), 1u);

  p.Seconds(0.8f);
  p.popup.Button2->Click();
  // The answer arrives during the click, with no frame in between, and isVisible turns false at
  // once although the window is still closing.
  EXPECT_EQ(p.answers, (std::vector<Answer>{{2, "OK!"}}));
  EXPECT_FALSE(PopupWindow::isVisible());
  // The 0.5 s close tween, then five frames.
  p.Seconds(0.5f);
  EXPECT_FALSE(PopupWindow::isVisible());
  p.Frames(6);
  ASSERT_TRUE(PopupWindow::isVisible());
  EXPECT_EQ(p.Title(), "Second");
}

TEST(PopupWindow, ButtonsReportTheirIdAndLabelAndCloseUnlessTheStyleKeepsThemOpen) {
  struct Case {
    Style style;
    std::string btn1;
    int press;  // 1 to 3, 4 the close button
    Answer answer;
    bool staysOpen;
  };
  // The same button can behave differently by label or style: on a Phone popup "NO" closes, while
  // "SHARE IT" leaves it open. News stays open for its three buttons and closes only with the
  // close button, which answers 4 and "X".
  const Case cases[] = {
      {Style::Phone, "NO", 1, {1, "NO"}, false},    {Style::Main, "NO", 3, {3, "YES"}, false},
      {Style::Phone, "NO", 4, {4, "X"}, false},     {Style::Phone, "SHARE IT", 1, {1, "SHARE IT"}, true},
      {Style::Stats, "MORE", 1, {1, "MORE"}, true}, {Style::News, "NO", 1, {1, "NO"}, true},
      {Style::News, "NO", 2, {2, "OK"}, true},      {Style::News, "NO", 3, {3, "YES"}, true},
      {Style::News, "NO", 4, {4, "X"}, false},
  };
  for (const Case& c : cases) {
    Popups p;
    // The mark in the title gives every case a close button, which press 4 needs.
    p.Show(c.style, "[X]Question", c.btn1, "OK", "YES");
    p.Open();
    p.answers.clear();  // the news page's "init"
    Button* buttons[] = {nullptr, p.popup.Button1.get(), p.popup.Button2.get(), p.popup.Button3.get(),
                         p.popup.ButtonX.get()};
    // The news page has its own buttons to turn the page. They take the places of buttons one and
    // three and report the same ids.
    if (c.style == Style::News) buttons[1] = p.popup.ButtonPrev.get(), buttons[3] = p.popup.ButtonNext.get();
    buttons[c.press]->Click();
    EXPECT_EQ(p.answers, (std::vector<Answer>{c.answer})) << int(c.style) << " " << c.press;
    EXPECT_EQ(PopupWindow::isVisible(), c.staysOpen) << int(c.style) << " " << c.press;
    if (c.staysOpen) {
      buttons[c.press]->Click();
      EXPECT_EQ(p.answers.size(), 2u) << "a popup that stays open answers every press";
    }
  }
}

TEST(PopupWindow, TitlesThatStartWithTheCloseMarkLoseItAndGetTheCloseButton) {
  struct Case {
    std::string title, shown;
    bool closeButton;
  };
  // The mark counts only at the start: there it brings the close button, and the later one in the
  // same title is removed as well. A title that merely ends with it keeps its text and gets no
  // button.
  for (const Case& c : {Case{"[X]Hello[X] there", "Hello there", true}, Case{"Hello [X]", "Hello [X]", false}}) {
    Popups p;
    p.Show(Style::Phone, c.title, "", "OK!", "");
    p.Open();
    EXPECT_EQ(p.Title(), c.shown);
    EXPECT_EQ(p.Shown(p.popup.ButtonX), c.closeButton) << c.title;
  }
}

TEST(PopupWindow, EmptyLabelsHideTheirButtonsAndBlueOrShareLabelsRecolourButtonOne) {
  Popups p;
  p.Show(Style::Phone, "T", "[blue]MAYBE", "", "SHARE");
  p.Open();
  EXPECT_FALSE(p.Shown(p.popup.Button2));
  EXPECT_EQ(p.popup.LabelButton1->text(), "MAYBE");
  // The tag picks the colour and is cut from the label. The label SHARE turns its button pink on
  // button three too, and the hidden button two keeps the green.
  EXPECT_EQ(p.popup.buttonSprite(1), "Button-Blue");
  EXPECT_EQ(p.popup.buttonSprite(3), "Button-Pink");
  EXPECT_EQ(p.popup.buttonSprite(2), "Button-Green");
}

TEST(PopupWindow, MoneyLegendTogglesBetweenTheTwoNamings) {
  Popups p;
  p.Show(Style::MoneyLegend, "Units", "STANDARD", "OK!", "");
  p.Open();
  // The button names the naming it leads to, not the one on show: metric is visible while it reads
  // STANDARD. A click reports the label as it was pressed, then swaps both the legend and the
  // label.
  EXPECT_TRUE(p.Shown(p.popup.LegendMetric));
  p.popup.Button1->Click();
  EXPECT_EQ(p.answers.back(), (Answer{1, "STANDARD"}));
  EXPECT_TRUE(p.Shown(p.popup.LegendStandard));
  EXPECT_FALSE(p.Shown(p.popup.LegendMetric));
  EXPECT_EQ(p.popup.LabelButton1->text(), "METRIC");
  p.popup.Button1->Click();
  EXPECT_EQ(p.answers.back(), (Answer{1, "METRIC"}));
  EXPECT_TRUE(p.Shown(p.popup.LegendMetric));
  EXPECT_TRUE(PopupWindow::isVisible());
}

TEST(PopupWindow, NewsHearsInitBeforeItOpens) {
  Popups p;
  p.Show(Style::News, "News", "<", "OK", ">");
  p.Frames(5);
  // By the frame in which it opens, the caller has been called with -1 and "init", before any
  // button was pressed. The close button is there although the title carries no mark.
  ASSERT_EQ(p.answers, (std::vector<Answer>{{-1, "init"}}));
  EXPECT_TRUE(p.Shown(p.popup.ButtonPrev));
  EXPECT_TRUE(p.Shown(p.popup.ButtonX));
}

TEST(PopupWindow, InputReportsTheTypedTextOnButtonTwoAndIgnoresTapsOutside) {
  Popups p;
  PopupWindow::Show(Style::Input, "Name", "Your name?", "", "", "OK", "", p.Record());
  p.Frames(6);
  ASSERT_TRUE(PopupWindow::isVisible());
  EXPECT_TRUE(p.Shown(p.popup.WindowInput));
  EXPECT_FALSE(p.Shown(p.popup.WindowFG));
  EXPECT_EQ(p.ui.focus(), p.popup.InputField.get());
  // The field has the focus without a tap. The backspace takes back the x, so "Adx", backspace,
  // "da" ends as "Adda".
  p.ui.TypeText("Adx\bda");
  p.popup.BGTint->Click();
  EXPECT_TRUE(PopupWindow::isVisible());
  p.popup.Button2->Click();
  // The typed text takes the place of the label "OK" in the answer.
  EXPECT_EQ(p.answers, (std::vector<Answer>{{2, "Adda"}}));
}

TEST(PopupWindow, ATapOutsideClosesWithFourOnceOpenedButNeverForNoSkip) {
  Popups p;
  p.Show(Style::Phone, "T", "", "OK!", "");
  p.Frames(6);
  p.popup.BGTint->Click();  // still popping in
  EXPECT_TRUE(p.answers.empty());
  p.Seconds(0.8f);
  p.popup.BGTint->Click();
  // A tap outside gives the same answer as the close button, although this popup shows none.
  EXPECT_EQ(p.answers, (std::vector<Answer>{{4, "X"}}));

  Popups q;
  q.Show(Style::NoSkip, "T", "", "OK!", "");
  q.Open();
  q.popup.BGTint->Click();
  EXPECT_TRUE(q.answers.empty());
  EXPECT_TRUE(PopupWindow::isVisible());
}

TEST(PopupWindow, OpensWithABounceWhenItHasAnIconAndFasterWithout) {
  for (bool icon : {true, false}) {
    Popups p;
    PopupWindow::Show(Style::Phone, "T", "Text", icon ? "App-Icon-Store" : "", "", "OK!", "", p.Record());
    p.Frames(5);
    Node& window = *p.popup._WindowRoot;
    p.Seconds(0.55f);
    // After 0.55 s the scale is exactly 1 without an icon and still on its way with one; after 0.8
    // s both have settled.
    EXPECT_EQ(window.scale().x == 1, !icon) << icon;
    p.Seconds(0.25f);
    EXPECT_FLOAT_EQ(window.scale().x, 1) << icon;
  }
}

TEST(PopupWindow, APressDuringTheClosingAnimationIsIgnored) {
  Popups p;
  p.Show(Style::Phone, "Reward", "", "", "COLLECT");
  p.Open();
  p.popup.Button3->Click();
  // Three frames are well inside the closing tween of 30. A second answer here would hand out the
  // reward twice.
  p.Frames(3);
  p.popup.Button3->Click();
  p.popup.ButtonX->Click();
  EXPECT_EQ(p.answers, (std::vector<Answer>{{3, "COLLECT"}}));
}

TEST(PopupWindow, TheBackKeyClosesWithFourOnlyWhenPressedAfterThePopupWasOnScreen) {
  Popups p;
  p.Show(Style::NoSkip, "Close the game?", "", "NO", "YES");
  p.Frames(4);
  // Three presses at three moments: before the popup is up, after it opened but before a further
  // frame, and after that frame. Only the last one closes it. Without the wait, the press that
  // asked for the popup could also answer it.
  p.ui.Back();  // the press that asked for the popup
  p.Frames(1);
  ASSERT_TRUE(PopupWindow::isVisible());
  p.ui.Back();  // before the popup was ever drawn
  p.Frames(1);
  EXPECT_TRUE(PopupWindow::isVisible());
  EXPECT_TRUE(p.answers.empty());
  p.ui.Back();
  p.Frames(1);
  // The back key closes even a NoSkip popup, which ignores a tap outside, and it answers 4 rather
  // than with the label "NO".
  EXPECT_EQ(p.answers, (std::vector<Answer>{{4, "X"}}));
  EXPECT_FALSE(PopupWindow::isVisible());
}

TEST(PopupWindow, OtherBackKeyListenersStillSeeThePopupUp) {
  Popups p;
  Object phone;
  std::vector<bool> seen;
  p.ui.OnBack.Subscribe(phone, [&] { seen.push_back(PopupWindow::isVisible()); });
  p.Show(Style::Phone, "T", "", "OK!", "");
  p.Open();
  // The press is acted on in the next frame, not during the call, so a listener that asks
  // isVisible gets true whatever the order of the subscribers.
  p.ui.Back();
  EXPECT_EQ(seen, std::vector<bool>{true});
  p.Frames(1);
  EXPECT_FALSE(PopupWindow::isVisible());
}

TEST(PopupWindow, ATapBuffHoldsTheQueueUntilShowNext) {
  Popups p;
  p.flags.tapBuff = true;
  p.Show(Style::Phone, "Later", "", "OK!", "");
  p.Seconds(2);
  EXPECT_FALSE(PopupWindow::isVisible());
  p.flags.tapBuff = false;
  // ShowNext starts the usual wait of five frames again and does not open the popup on the spot.
  PopupWindow::ShowNext();
  p.Frames(4);
  EXPECT_FALSE(PopupWindow::isVisible());
  p.Frames(1);
  EXPECT_TRUE(PopupWindow::isVisible());
}

TEST(PopupWindow, DuringACardEventPopupsJumpTheQueueButRewardsWaitForItToClose) {
  Popups p;
  p.Show(Style::Phone, "Queued", "", "OK!", "");
  p.Open();
  // The card event opens: the visible popup goes back to the head of the queue.
  p.flags.randomEvent = true;
  // With true the popup goes back into the queue instead of being dropped, and the panel is hidden
  // at once, without waiting for a tween.
  PopupWindow::CloseWindow(true);
  EXPECT_FALSE(PopupWindow::isVisible());
  EXPECT_FALSE(p.Shown(p.popup.Panel));
  p.Show(Style::Reward, "Reward", "", "OK!", "");
  p.Show(Style::Phone, "Urgent", "", "OK!", "");
  p.Open();
  // The reward was asked for first, yet the phone popup opens: during the event rewards stay
  // behind, as does the one that was put back.
  EXPECT_EQ(p.Title(), "Urgent");
  p.popup.Button2->Click();
  p.Seconds(1);
  EXPECT_FALSE(PopupWindow::isVisible()) << "nothing more while the event shows";
  p.flags.randomEvent = false;
  PopupWindow::ShowNext();
  p.Open();
  // After the event the popup that was put back comes first, then the reward.
  EXPECT_EQ(p.Title(), "Queued");
  p.popup.Button2->Click();
  p.Seconds(0.5f);
  p.Open();
  EXPECT_EQ(p.Title(), "Reward");
}

TEST(PopupWindow, CloseAllSettlesEarnedPopupsOnceAndDropsTheRestUnheard) {
  Popups p;
  p.Show(Style::Phone, "Hidden Veriduvi", "", "COLLECT", "", "", 2);
  p.Show(Style::Phone, "Open the casino?", "", "NO", "YES");
  p.Show(Style::Reward, "Casino win", "", "", "COLLECT", "", 3);
  p.Open();
  PopupWindow::CloseAll();
  // The visible popup settles as well as the waiting one, in the order they were queued. The
  // settleId picks the button, and the answer carries that button's label. The question between
  // them has none and is dropped.
  EXPECT_EQ(p.answers, (std::vector<Answer>{{2, "COLLECT"}, {3, "COLLECT"}}));
  EXPECT_FALSE(PopupWindow::isVisible());
  // A second call finds nothing left to settle, so no reward is paid twice.
  PopupWindow::CloseAll();
  p.Seconds(2);
  EXPECT_EQ(p.answers.size(), 2u);
  EXPECT_FALSE(PopupWindow::isVisible());
}

TEST(PopupWindow, TheControllersPopupsKeepTheirStyleAndAnEarnedOneSettlesWithItsConfirmingButton) {
  Popups p;
  std::vector<Answer> heard;
  auto record = [&](int id, const std::string& text) { heard.push_back({id, text}); };
  // Requests name their style as a string, and "PushMessage" has to arrive as PushMsg. This popup
  // is open when CloseAll comes, but its callback stays silent because it does not pay on close.
  ShowPopupRequest({.style = "PushMessage", .title = "Hello", .button2 = "OK!", .callback = record});
  ShowPopupRequest(
      {.style = "Phone", .title = "Hidden Veriduvi", .button3 = "COLLECT", .callback = record, .paysOnClose = true});
  p.Open();
  EXPECT_EQ(p.popup.currentEntry()->style, Style::PushMsg);
  PopupWindow::CloseAll();
  // paysOnClose carries no button number: the popup settles with its confirming button, here the
  // third, the only one with a label.
  EXPECT_EQ(heard, (std::vector<Answer>{{3, "COLLECT"}}));
}

TEST(PopupWindow, WhatAStyleShowsOrMovesIsPutBackOnClose) {
  Popups p;
  PopupWindow::Show(Style::Offline, "Welcome back", "", "", "", "", "COLLECT", p.Record(), "1.5 Kb", "", "3 Kb");
  Node& coin = p.popup.SprCoin->node();
  // The place is noted before the popup opens, because the offline style may move the coin. It has
  // to be back as soon as the button is clicked, before the tween ends.
  Vec2 home = coin.position();
  p.Open();
  EXPECT_TRUE(coin.IsShown());
  p.popup.Button3->Click();
  EXPECT_FLOAT_EQ(coin.position().x, home.x);
  EXPECT_FLOAT_EQ(coin.position().y, home.y);

  // Each half second lets the closing tween run out before the next popup is asked for.
  p.Seconds(0.5f);
  p.Show(Style::BundleOffer, "Bundle", "", "", "BUY");
  p.Open();
  EXPECT_TRUE(p.Shown(p.popup.BundleParent));
  PopupWindow::CloseWindow(false);
  EXPECT_FALSE(p.Shown(p.popup.BundleParent));

  p.Seconds(0.5f);
  p.Show(Style::Stats, "Stats", "MORE", "OK", "");
  p.Open();
  // The statistics have a label of their own and hide the ordinary one. The plain popup that
  // follows needs it back, with the statistics hidden.
  EXPECT_FALSE(p.Shown(p.popup.LabelContent));
  p.popup.Button2->Click();
  p.Seconds(0.5f);
  p.Show(Style::Phone, "Plain", "", "OK", "");
  p.Open();
  EXPECT_TRUE(p.Shown(p.popup.LabelContent));
  EXPECT_FALSE(p.Shown(p.popup.LabelStats));
}

TEST(PopupWindow, StylesPlaceTheWindowAndPickItsSprite) {
  struct Case {
    Style style;
    Vec2 at;
    std::string sprite;
  };
  for (const Case& c :
       {Case{Style::Reward, {0, 150}, "Container-PopupLt"}, Case{Style::Share, {0, 250}, "Container-PopupLt"},
        Case{Style::Main, {0, 0}, "Container-PopupDk"}, Case{Style::Rating, {0, 0}, "Container-PopupDk"}}) {
    Popups p;
    p.Show(c.style, "T", "", "OK", "");
    p.Open();
    // Only the height is compared; the x of 0 in the table is not checked.
    EXPECT_EQ(p.popup._WindowRoot->position().y, c.at.y) << int(c.style);
    EXPECT_EQ(p.popup.windowSprite(), c.sprite) << int(c.style);
  }
}

// The text keeps clear of the close button, also with no title above it, and one under an icon drops the blank
// lines it was written with: the icon has its own place above it. Both used to overlap or leave a gap.
TEST(PopupWindow, TheTextStaysUnderTheCloseButtonAndCloseUnderItsIcon) {
  for (Style style : {Style::Phone, Style::RoomUpgrade, Style::Main}) {
    Popups p;
    PopupWindow::Show(style, "[X]", "Unlock Next Item and\nGain 5 Reinvests?", "", "", "BUY!", "", p.Record());
    p.Open();
    const Label& text = *p.popup.LabelContent;
    // Positions are measured from the window's centre with y pointing up, so the top edge is half
    // the height. A box's bottom is its y minus half its height, its top is y plus half.
    const float windowTop = p.popup.WindowBG->size().y / 2;
    const float closeBottom = p.popup.ButtonX->node().position().y - p.popup.ButtonX->size().y / 2;
    const float textTop = text.node().position().y + text.size().y / 2;  // its box: the text shrinks to fit in it
    // The button's lower edge has to lie inside the window, otherwise the next check would say
    // nothing about an overlap.
    EXPECT_LT(closeBottom, windowTop) << int(style);
    EXPECT_LE(textTop, closeBottom) << int(style);
  }
  Popups p;
  PopupWindow::Show(Style::RoomUpgrade, "[X]UNLOCKED UPGRADE", "\n\n[00FF00]Nice Lamp", "App-Icon-Store", "", "GO!", "",
                    p.Record());
  p.Open();
  // The two leading line breaks are gone, while the colour tag in front of the name stays.
  EXPECT_EQ(p.popup.LabelContent->text(), "[00FF00]Nice Lamp");
}

TEST(PopupWindow, AnAnswerWhoseOwnerIsGoneIsNotCalled) {
  Popups p;
  int calls = 0;
  {
    // The owner dies at the end of this block, while the popup is still in the queue. The popup
    // opens and closes as usual; only the call is left out.
    Object shortLived;
    PopupWindow::Show(Style::Phone, "T", "", "", "", "OK", "",
                      PopupAction(shortLived, [&](int, std::string) { ++calls; }));
  }
  p.Open();
  p.popup.Button2->Click();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(PopupWindow::isVisible());
}

}  // namespace
}  // namespace gh
