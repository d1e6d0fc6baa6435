/*
 * Drives a Scene by hand with fixed time steps and checks when components, sequences, tweens,
 * events, delayed calls and pooled nodes act and when they end. Many tests share one pattern:
 * Recorder components write to a journal, and comparing the whole journal proves the order of the
 * calls as well as the absence of others. Tests that depend on setup or start call StartUp first
 * and then advance with Frame. Where the state inside a frame matters, BeginFrame, the steps and
 * EndFrame are called one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace gh {
namespace {

// Writes what happens to it into a shared journal.
class Recorder : public Component {
 public:
  // The journal is held by reference so that several recorders write into one list, which is what
  // shows their order relative to each other.
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Setup() override { Note("setup"); }
  void Start() override { Note("start"); }
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }
  // Public and taking a single string, so it can also be subscribed directly as the handler of an
  // Event<std::string>.
  void Note(const std::string& what) { journal_.push_back(name_ + ":" + what); }

  // Waits before each note, so the first tick comes one interval after the start, not at once. The
  // parameters are taken by value because the coroutine still reads them after it has been
  // suspended.
  Sequence CountCR(int times, float every) {
    for (int i = 0; i < times; ++i) {
      co_await Seconds(every);
      Note("tick" + std::to_string(i));
    }
  }
  Sequence OuterCR() {
    Note("outer-begin");
    co_await CountCR(2, 0.5f);
    Note("outer-end");
  }
  Sequence NoteAtOnceCR() {
    Note("at-once");
    // The co_return is what makes this body a coroutine although it never waits.
    co_return;
  }
  Sequence StopMyselfCR() {
    // This wait lets StartSequence return first, so the stop below is made from a sequence that a
    // later frame has resumed.
    co_await NextFrame();
    Note("before-stop");
    StopSequences();
    co_await NextFrame();
    Note("after-stop");  // never
  }
  using Component::StartSequence;

 private:
  std::vector<std::string>& journal_;
  std::string name_;
};

// With the default step, sixty frames are one second of scene time.
void RunFrames(Scene& scene, int frames, float dt = 1.f / 60) {
  for (int i = 0; i < frames; ++i) scene.Frame(dt);
}

TEST(Scene, StartsInTwoPhasesAndTellsShownChangesThroughParents) {
  Scene scene;
  std::vector<std::string> journal;
  Node& parent = scene.root().AddChild("Parent");
  Node& child = parent.AddChild("Child");
  parent.Add<Recorder>(journal, "p");
  child.Add<Recorder>(journal, "c");
  scene.StartUp();
  // Every setup comes before the first start, so a Start may rely on the Setup of any other
  // component here. Within each phase the parent goes before the child.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:setup", "c:setup", "p:start", "c:start", "p:shown", "c:shown"}));

  journal.clear();
  parent.SetShown(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:hidden", "c:hidden"}));
  journal.clear();
  // Nothing visible changes, so nothing is noted, but the child's own flag is now off. That is why
  // showing the parent again brings back only the parent.
  child.SetShown(false);  // already hidden through its parent
  parent.SetShown(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:shown"}));
  EXPECT_FALSE(child.IsShown());
}

TEST(Scene, ComponentAddedLaterIsSetUpAtOnceAndStartedNextFrame) {
  Scene scene;
  std::vector<std::string> journal;
  scene.StartUp();
  scene.root().AddChild("Late").Add<Recorder>(journal, "l");
  // After StartUp a new component is told it is shown before it has started, the reverse of the
  // order during StartUp.
  EXPECT_EQ(journal, (std::vector<std::string>{"l:setup", "l:shown"}));
  scene.Frame(0.016f);
  EXPECT_EQ(journal.back(), "l:start");
}

TEST(Scene, HandlesReadNullOnlyAfterTheEndOfTheFrame) {
  Scene scene;
  std::vector<std::string> journal;
  Node& node = scene.root().AddChild("Doomed");
  Handle<Recorder> recorder = &node.Add<Recorder>(journal, "d");
  Handle<Node> handle = &node;
  scene.StartUp();
  scene.BeginFrame(0.016f);
  // Destroying hides the node at once but leaves the object alive until the end of the frame, so
  // the handle still reads true and the reference can still be used. After EndFrame only the
  // handles and a lookup by name are used.
  node.Destroy();
  EXPECT_TRUE(handle);
  EXPECT_FALSE(node.IsShown());
  scene.EndFrame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(scene.root().Find("Doomed"), nullptr);
}

TEST(Scene, FindIsConstantTimeLookupOfTheFirstOfAType) {
  Scene scene;
  std::vector<std::string> journal;
  Recorder& first = scene.root().AddChild("A").Add<Recorder>(journal, "a");
  scene.root().AddChild("B").Add<Recorder>(journal, "b");
  Recorder& second = *scene.root().Find("B")->Get<Recorder>();
  EXPECT_EQ(scene.Find<Recorder>(), &first);
  // FindInstance takes no scene argument; it searches the scene bound here.
  Scene::Bind bind(scene);
  EXPECT_EQ(FindInstance<Recorder>(), &first);
  first.node().Destroy();
  // The destroyed recorder leaves the lookup once a frame has ended, and the next one of its type
  // takes its place.
  scene.Frame(1.f / 60);
  EXPECT_EQ(scene.Find<Recorder>(), &second);
}

class Part : public Component {};
class SpecialPart : public Part {};

TEST(Node, GetFindsTheFirstComponentThatIsOneAlsoBeforeOneOfItsOwnType) {
  Scene scene;
  Node& node = scene.root().AddChild("N");
  SpecialPart& special = node.Add<SpecialPart>();
  Part& plain = node.Add<Part>();
  // The order of adding decides, not the closeness of the type: the SpecialPart was added first
  // and is also a Part, so it wins over the plain Part.
  EXPECT_EQ(node.Get<Part>(), &special);
  EXPECT_EQ(node.Get<SpecialPart>(), &special);
  Node& child = node.AddChild("Child");
  EXPECT_EQ(child.GetInParents<Part>(), &special);
  EXPECT_EQ(child.Get<Part>(), nullptr);
  // Once the child has a Part of its own, GetInParents answers that one, so the search begins at
  // the node itself and only then climbs.
  Part& own = child.Add<Part>();
  EXPECT_EQ(child.Get<SpecialPart>(), nullptr);
  EXPECT_EQ(child.GetInParents<Part>(), &own);
  std::vector<Part*> parts;
  node.GetInChildren(parts);
  // The node's own components come first, in the order they were added, then those of its child.
  EXPECT_EQ(parts, (std::vector<Part*>{&special, &plain, &own}));
}

TEST(Sequence, WaitsRunsNestedAndEndsWhenHidden) {
  Scene scene;
  std::vector<std::string> journal;
  Node& node = scene.root().AddChild("Owner");
  Recorder& recorder = node.Add<Recorder>(journal, "r");
  scene.StartUp();
  journal.clear();
  // StartSequence runs the body up to its first real wait before it returns, so the opening note
  // is there without a frame. The nested count then holds the outer sequence until both its ticks
  // are done.
  recorder.StartSequence(recorder.OuterCR());
  EXPECT_EQ(journal, (std::vector<std::string>{"r:outer-begin"}));
  RunFrames(scene, 31);  // 0.516 s
  EXPECT_EQ(journal.back(), "r:tick0");
  // That makes 61 frames or about 1.017 s, just past the second tick at 1 s. The spare frame on
  // each wait absorbs rounding in the summed steps.
  RunFrames(scene, 30);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:outer-begin", "r:tick0", "r:tick1", "r:outer-end"}));

  journal.clear();
  recorder.StartSequence(recorder.CountCR(5, 0.1f));
  // Eight frames are 0.133 s, past the tick at 0.1 s and short of the one at 0.2 s. Hiding then
  // ends the sequence for good: showing the node again does not resume it, though the 60 frames
  // would leave time for the other four ticks.
  RunFrames(scene, 8);
  node.SetShown(false);
  node.SetShown(true);
  RunFrames(scene, 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:tick0", "r:hidden", "r:shown"}));
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST(Sequence, ZeroSecondsStillWaitsAFrameAndStoppingFromInsideEndsIt) {
  Scene scene;
  std::vector<std::string> journal;
  Recorder& recorder = scene.root().AddChild("Owner").Add<Recorder>(journal, "r");
  scene.StartUp();
  journal.clear();
  recorder.StartSequence(recorder.CountCR(1, 0));
  EXPECT_TRUE(journal.empty());
  scene.Frame(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:tick0"}));

  journal.clear();
  // Five frames are more than both waits need, so the missing last note shows that the sequence
  // was ended and not merely still waiting.
  recorder.StartSequence(recorder.StopMyselfCR());
  RunFrames(scene, 5);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:before-stop"}));
  EXPECT_EQ(scene.sequences().count(), 0u);
}

// Outside a frame, a sequence that ends before its first wait, or one whose owner is hidden, is swept away within
// Start; its id must still come back whole (the sanitizers caught Start reading it from the swept entry).
TEST(Sequence, OneThatIsOverAtOnceStillAnswersItsOwnId) {
  Scene scene;
  std::vector<std::string> journal;
  Node& node = scene.root().AddChild("Owner");
  Recorder& recorder = node.Add<Recorder>(journal, "r");
  scene.StartUp();
  journal.clear();
  uint64_t first = recorder.StartSequence(recorder.NoteAtOnceCR());
  node.SetShown(false);
  uint64_t second = recorder.StartSequence(recorder.CountCR(1, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"r:at-once", "r:hidden"}));
  EXPECT_NE(first, 0u);
  // The second sequence never runs, as its owner is hidden, yet it uses up an id like any other.
  EXPECT_EQ(second, first + 1);
  EXPECT_FALSE(scene.sequences().IsRunning(first));
  EXPECT_FALSE(scene.sequences().IsRunning(second));
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST(Sequence, EndsWithItsDestroyedOwner) {
  Scene scene;
  std::vector<std::string> journal;
  Node& node = scene.root().AddChild("Owner");
  Recorder& recorder = node.Add<Recorder>(journal, "r");
  scene.StartUp();
  recorder.StartSequence(recorder.CountCR(3, 0.1f));
  node.Destroy();
  // Half a second would be enough for all three ticks, the last due at 0.3 s.
  RunFrames(scene, 30);
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST(Tween, ReachesItsEndAndAReplacedTweenNeverCompletes) {
  Scene scene;
  Node& node = scene.root().AddChild("Moving");
  scene.StartUp();
  int first_done = 0, second_done = 0;
  Tween(node).Move({100, 0}, 1).Ease(Ease::Linear).OnComplete([&] { ++first_done; });
  RunFrames(scene, 30, 1.f / 60);
  EXPECT_NEAR(node.position().x, 50, 0.5);
  // A second Move on the same node replaces the running one halfway, at x 50. The 40 frames that
  // follow give 0.667 s, enough for the new tween to finish and call back exactly once.
  Tween(node).Move({0, 40}, 0.5f).Ease(Ease::Linear).OnComplete([&] { ++second_done; });
  RunFrames(scene, 40, 1.f / 60);
  EXPECT_EQ(first_done, 0);
  EXPECT_EQ(second_done, 1);
  EXPECT_EQ(node.position(), (Vec2{0, 40}));
  // A different property does not replace.
  Tween(node).Scale(2, 0.1f);
  Tween(node).Rotate(90, 0.1f);
  RunFrames(scene, 10);
  EXPECT_EQ(node.scale(), (Vec2{2, 2}));
  EXPECT_FLOAT_EQ(node.rotation(), 90);
}

TEST(Tween, LoopsBackAndForthWaitsItsDelayAndDiesWithItsTarget) {
  Scene scene;
  Node& node = scene.root().AddChild("Bouncing");
  scene.StartUp();
  int loops = 0;
  // In time: nothing moves until 0.5 s, x reaches 10 at 0.75 s, and at 0.875 s it is halfway back
  // at 5. The frame times are exact binary fractions, so the steps fall precisely on these
  // moments.
  Tween(node).Move({10, 0}, 0.25f).Ease(Ease::Linear).Delay(0.5f).Loops(-1, LoopType::Yoyo).Id("bounce").OnLoop([&] {
    ++loops;
  });
  scene.Frame(0.25f);
  EXPECT_EQ(node.position().x, 0);
  scene.Frame(0.25f);
  scene.Frame(0.25f);  // first leg done
  EXPECT_NEAR(node.position().x, 10, 1e-4);
  scene.Frame(0.125f);
  EXPECT_NEAR(node.position().x, 5, 1e-4);
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(scene.tweens().IsRunning("bounce"));
  // With endless loops the tween would never finish by itself; losing its target is what ends it
  // here.
  node.Destroy();
  scene.Frame(0.1f);
  scene.Frame(0.1f);
  EXPECT_FALSE(scene.tweens().IsRunning("bounce"));
  EXPECT_EQ(scene.tweens().count(), 0u);
}

TEST(Tween, RelativeMoveAndSplinePathEndWhereAsked) {
  Scene scene;
  Node& node = scene.root().AddChild("Flying");
  node.SetPosition({5, 5});
  scene.StartUp();
  Tween(node).MoveBy({10, -5}, 0.2f).Delay(0.1f);
  // Were the start taken when the tween is created, at (5, 5), the move would end at (15, 0)
  // instead of (10, -5).
  node.SetPosition({0, 0});  // the move is measured when it begins
  RunFrames(scene, 30);
  EXPECT_EQ(node.position(), (Vec2{10, -5}));
  Tween(node).MovePath({{50, 50}, {100, 0}}, 0.5f).Ease(Ease::Linear);
  // Fifteen frames are half of the 0.5 s, which puts the node near the middle point (50, 50) of
  // the path.
  RunFrames(scene, 15);
  EXPECT_NEAR(node.position().x, 50, 5);
  EXPECT_GT(node.position().y, 40);
  RunFrames(scene, 20);
  EXPECT_EQ(node.position(), (Vec2{100, 0}));
}

TEST(Events, CallInOrderAndEndWithTheirOwner) {
  Scene scene;
  std::vector<std::string> journal;
  Node& a = scene.root().AddChild("A");
  Recorder& first = a.Add<Recorder>(journal, "first");
  Recorder& second = scene.root().AddChild("B").Add<Recorder>(journal, "second");
  scene.StartUp();
  journal.clear();
  Event<std::string> event;
  event.Subscribe(first, &Recorder::Note);
  event.Subscribe(second, &Recorder::Note);
  event.Raise("one");
  // The subscription is not removed by hand: once the owner is gone, the second Raise reaches only
  // the other recorder and the event's size drops to one. The hidden note comes from the
  // destruction itself.
  a.Destroy();
  scene.Frame(0.016f);
  event.Raise("two");
  EXPECT_EQ(journal, (std::vector<std::string>{"first:one", "second:one", "first:hidden", "second:two"}));
  EXPECT_EQ(event.size(), 1u);
}

TEST(Scene, DelayedCallsFollowGameOrRealTimeAndEndWithTheirOwner) {
  Scene scene;
  std::vector<std::string> journal;
  Node& node = scene.root().AddChild("Owner");
  Recorder& recorder = node.Add<Recorder>(journal, "r");
  scene.StartUp();
  journal.clear();
  // At scale 0 game time stands still, so in 40 frames (0.667 s) only the call that follows real
  // time, marked by the last argument, comes due.
  scene.set_time_scale(0);
  scene.Delay(recorder, 0.5f, [&] { recorder.Note("game"); });
  scene.Delay(
      recorder, 0.5f, [&] { recorder.Note("real"); }, true);
  RunFrames(scene, 40);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:real"}));
  scene.Delay(
      recorder, 0.1f, [&] { recorder.Note("never"); }, true);
  node.Destroy();
  // Game time runs again for a full second, so the game call left waiting would now come due too;
  // neither it nor the new one outlives the owner.
  scene.set_time_scale(1);
  RunFrames(scene, 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:real", "r:hidden"}));
}

TEST(Node, WorldTransformFollowsParentsAndReparentingCanKeepIt) {
  Scene scene;
  Node& parent = scene.root().AddChild("Parent");
  Node& child = parent.AddChild("Child");
  parent.SetPosition({100, 0});
  parent.SetScale(2);
  child.SetPosition({10, 5});
  // The parent's scale applies to the child's offset: (10, 5) doubled is (20, 10), added to (100,
  // 0).
  EXPECT_EQ(child.WorldPosition(), (Vec2{120, 10}));
  parent.SetRotation(90);
  // A quarter turn takes the offset (20, 10) to (-10, 20), so the child lands at (90, 20);
  // positive angles turn counter-clockwise.
  EXPECT_NEAR(child.WorldPosition().x, 90, 1e-4);
  EXPECT_NEAR(child.WorldPosition().y, 20, 1e-4);
  Node& other = scene.root().AddChild("Other");
  // The true asks for the world position to be kept, so the local one has to change under the new
  // parent.
  child.SetParent(other, true);
  EXPECT_NEAR(child.WorldPosition().x, 90, 1e-4);
  EXPECT_EQ(scene.root().Find("Other/Child"), &child);
  EXPECT_EQ(scene.root().FindDeep("Child"), &child);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

class FrameEnds : public Component {
 public:
  int ends = 0;
  Sequence ThreeEndsCR() {
    co_await EndOfFrame();
    ++ends;
    co_await EndOfFrame();
    ++ends;
    co_await EndOfFrame();
    ++ends;
  }
  using Component::StartSequence;
};

TEST(Sequence, EndOfFrameIsTheEndOfTheCurrentFrameThenOfEachNextOne) {
  Scene scene;
  FrameEnds& owner = scene.root().AddChild("Owner").Add<FrameEnds>();
  scene.StartUp();
  scene.BeginFrame(0.016f);
  scene.StepComponents();
  owner.StartSequence(owner.ThreeEndsCR());  // as a button handler would, during the frame
  scene.StepSequencesAndTweens();
  // The sequence is already waiting when this step runs, and the step must not resume it: only
  // EndFrame does, and once per frame, or the count would jump ahead.
  EXPECT_EQ(owner.ends, 0);
  scene.EndFrame();
  EXPECT_EQ(owner.ends, 1);
  scene.Frame(0.016f);
  EXPECT_EQ(owner.ends, 2);
  scene.Frame(0.016f);
  EXPECT_EQ(owner.ends, 3);
}

}  // namespace
}  // namespace gh

#include "engine/scene/node_pool.h"

namespace gh {
namespace {

TEST(NodePool, ReusesWhatWasGivenBackAndBuildsOnlyWhenEmpty) {
  Scene scene;
  Node& coins = scene.root().AddChild("Coins");
  int built = 0;
  NodePool pool(coins, "Coin", [&](Node&) { ++built; });
  pool.Warm(2);
  EXPECT_EQ(built, 2);
  // Warmed nodes are built ahead but stay hidden until they are taken.
  EXPECT_FALSE(coins.children()[0]->shown_self());
  Node& a = pool.Take();
  Node& b = pool.Take();
  Node& c = pool.Take();
  // The two warmed nodes serve the first two takes; only the third has to be built.
  EXPECT_EQ(built, 3);
  EXPECT_TRUE(a.IsShown() && b.IsShown() && c.IsShown());
  pool.Give(b);
  EXPECT_EQ(&pool.Take(), &b);
  pool.Give(a);
  a.Destroy();  // a spare destroyed meanwhile is skipped
  scene.Frame(0.016f);
  Node& d = pool.Take();
  // The node b is still out, and a is gone, so the pool has no spare left and builds its fourth.
  EXPECT_NE(&d, &b);
  EXPECT_EQ(built, 4);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// Adds a recorder from its own Setup, as a manager that makes its helpers does.
class Maker : public Component {
 public:
  explicit Maker(std::vector<std::string>& journal) : journal_(journal) {}
  void Setup() override { node().AddChild("Made").Add<Recorder>(journal_, "made"); }
  std::vector<std::string>& journal_;
};

TEST(Scene, AComponentAddedDuringStartUpIsSetUpAndStartedInIt) {
  Scene scene;
  std::vector<std::string> journal;
  scene.root().AddChild("Maker").Add<Maker>(journal);
  scene.StartUp();
  // Start comes before shown, as for components that were there from the beginning, although this
  // one was added while StartUp was already running.
  EXPECT_EQ(journal, (std::vector<std::string>{"made:setup", "made:start", "made:shown"}));
}

}  // namespace
}  // namespace gh
