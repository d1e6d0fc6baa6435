/*
 * Plays the full-screen journey between eras as a chain of tweens and coroutines. Showing the node
 * starts it; each phase launches the next when its tween ends, or directly when the widget is
 * missing, so an incomplete screen still reaches OnFinish. The era changes in Phase5, while the
 * overlay still covers the room. Browsing uses the same chain but waits in Phase4 until
 * _isBackClicked is set and leaves the era alone. EnterPhase1 begins a separate chain that also
 * ends in OnFinish.
 */
#include "economy/eras/time_travel_sequence.h"

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "economy/eras/app_time_travel.h"
#include "economy/eras/era_item.h"
#include "economy/eras/era_manager.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "presentation/animation/custom_frame_animation.h"
#include "presentation/avatar/avatar.h"
#include "presentation/sound_manager.h"
#include "presentation/speech_bubble.h"

namespace gh {

namespace {

void SetShown(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}

template <class W>
void SetAlpha(const Handle<W>& widget, float alpha) {
  if (W* w = widget.get()) w->SetAlpha(alpha);
}

// Puts a widget back to its starting pose; the cloud and the thumbnail then grow out of scale zero
// in Phase3.
template <class W>
void Reset(const Handle<W>& widget, float alpha) {
  W* w = widget.get();
  if (!w) return;
  w->SetAlpha(alpha);
  w->node().SetScale(0);
  w->node().SetRotation(0);
}

PanelMainNeighbours* Neighbours() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->neighbours() : nullptr;
}

}  // namespace

bool TimeTravelSequence::isTraveling() {
  const TimeTravelSequence* overlay = InstanceIfAny();
  return overlay && overlay->_traveling;
}

void TimeTravelSequence::Setup() {
  Singleton::Setup();
  // Without a platform host the seed is fixed, so the bolts come in the same order in every run.
  uint64_t seed = 29;
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) seed = host->platform().clock().RandomSeed();
  _random.seed(static_cast<std::mt19937::result_type>(seed));
}

float TimeTravelSequence::RandomRange(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(_random);
}

void TimeTravelSequence::Show() {
  // A journey already on screen is not restarted by a second call.
  if (node().shown_self()) return;
  node().SetShown(true);
}

// Tied to the node being hidden, so _traveling ends however the overlay goes away.
void TimeTravelSequence::OnHidden() { _traveling = false; }

void TimeTravelSequence::OnShown() {
  _traveling = true;
  _isBackClicked = false;
  // Old tweens go first; one left running would overwrite the starting values set below.
  KillAllAnimations();
  SetAlpha(panel, 0);
  Reset(sprCloud, 0);
  if (Sprite* bolt = sprBolt.get()) bolt->node().SetShown(false);
  if (Panel* leave = uiLeaveParent.get()) {
    leave->node().SetShown(true);
    leave->SetAlpha(1);
  }
  SetAlpha(lblSkip, 0);
  Reset(sprEraThumb, 0);
  SetAlpha(lblLoading, 1);
  // Drops a bolt still scheduled from an earlier browse.
  scene().CancelDelays(*this);
  SetShown(goBrowseControls, isEraSelectMode);
  // The overlay names where the journey goes (or, browsing, the era on show) from its first frame.
  UpdateEra(true, 0);
  Phase2();
  SoundManager::MuteMusicAndAmbientTemporarily();
  if (PanelMain* main = PanelMain::InstanceIfAny()) {
    main->BoxClose();
    main->BoxResetTimer();
    main->OnSnowStop();
    main->EventEnsureTime(10);
  }
  SpeechBubble::ClearQueueAndClose();
  if (PanelMainNeighbours* n = Neighbours()) n->Notify("AchievementSystem.ClearQueueAndClose");
  if (MySettings::Load(SaveKeys::firstTimeTravel, true)) MySettings::Save(SaveKeys::firstTimeTravel, false);
  // Stopped first, so that a copy still playing or fading from an earlier journey does not overlap
  // the new one.
  SoundManager::StopSound(SoundName::TimeTravelPart1);
  SoundManager::PlaySound(SoundName::TimeTravelPart1);
  if (Label* skip = lblSkip.get()) skip->node().SetShown(false);
  if (!isEraSelectMode)
    if (Label* loading = lblLoading.get()) loading->SetText("Loading...");
}

// A widget and its node are separate tween targets: alpha runs on the widget, scale and rotation
// on the node. The cloud, ball and thumbnail use both, hence the second loop. The cloud's endless
// spin ends only through this call.
void TimeTravelSequence::KillAllAnimations() {
  TweenSystem& tweens = scene().tweens();
  for (Object* target : std::initializer_list<Object*>{panel.get(), sprCloud.get(), sprBall.get(), sprBolt2.get(),
                                                       uiLeaveParent.get(), lblSkip.get(), sprEraThumb.get()})
    if (target) tweens.KillTarget(*target);
  for (Sprite* sprite : {sprCloud.get(), sprBall.get(), sprEraThumb.get()})
    if (sprite) tweens.KillTarget(sprite->node());
}

void TimeTravelSequence::Phase2() {
  if (Panel* p = panel.get())
    Tween(*p).Alpha(1, 0.25f).Ease(Ease::Linear).OnComplete(*this, &TimeTravelSequence::Phase3);
  else
    Phase3();
}

void TimeTravelSequence::Phase3() {
  if (isEraSelectMode) {
    // Bolts flash only while browsing. The flag must be set before the first delayed spawnBolt,
    // which returns at once without it.
    isSpawningBolts = true;
    scene().Delay(*this, 0.5f, [self = Handle<TimeTravelSequence>(this)] {
      if (self) self->spawnBolt();
    });
  }
  if (Label* skip = lblSkip.get()) Tween(*skip).Alpha(1, 1).Ease(Ease::OutQuint);
  if (Sprite* cloud = sprCloud.get()) {
    Tween(cloud->node()).Scale(3, 1).Ease(Ease::OutQuint);
    Tween(*cloud).Alpha(1, 1).Ease(Ease::OutQuint);
    Tween(cloud->node()).Rotate(360, 1.5f).Ease(Ease::Linear).Loops(-1);
  }
  if (Sprite* thumb = sprEraThumb.get()) {
    Tween(*thumb).Alpha(1, 1).Delay(0.2f).Ease(Ease::OutQuint);
    Tween(thumb->node()).Scale(1, 1).Delay(0.2f).Ease(Ease::OutQuint);
  }
  // Starts alongside the tweens above and does not wait for them.
  StartSequence(Phase4());
}

Sequence TimeTravelSequence::Phase4() {
  co_await Seconds(0.25f);
  // Checks for the back click ten times a second, so browsing lasts as long as the player likes. A
  // journey goes on after the quarter second.
  if (isEraSelectMode)
    while (!_isBackClicked) co_await Seconds(0.1f);
  if (isEraSelectMode) UpdateEra(false, 0);  // the thumbnail drops out as the browse ends
  // Clearing the flag and cancelling the delays both end the chain of bolts, which otherwise keeps
  // rescheduling itself.
  isSpawningBolts = false;
  scene().CancelDelays(*this);
  FadeCloud();
}

void TimeTravelSequence::FadeCloud() {
  Sprite* cloud = sprCloud.get();
  if (cloud) {
    // The fade-in from Phase3 lasts a full second and is still running on a journey, so it is
    // stopped before the fade-out takes over the same alpha.
    scene().tweens().KillTarget(*cloud);
    Tween(*cloud).Alpha(0, 0.5f).Ease(Ease::Linear).OnComplete(*this, &TimeTravelSequence::StartPhase5);
    Tween(cloud->node()).Scale(6, 0.5f).Ease(Ease::Linear);
  }
  if (Label* skip = lblSkip.get()) {
    scene().tweens().KillTarget(*skip);
    Tween(*skip).Alpha(0, 0.5f).Ease(Ease::OutQuint);
  }
  // With no cloud there is no tween to start the next phase, so it starts here.
  if (!cloud) StartPhase5();
}

// Lets a tween's completion, which calls a plain method, start the Phase5 coroutine.
void TimeTravelSequence::StartPhase5() { StartSequence(Phase5()); }

Sequence TimeTravelSequence::Phase5() {
  KillAllAnimations();
  // Done before the room items are hidden, so the list fetched below is that of the new era.
  if (!isEraSelectMode)
    if (EraManager* manager = EraManager::InstanceIfAny()) manager->ChangeEra(era, false, false);
  SoundManager::FadeStopSound(SoundName::TimeTravelPart1);
  if (!isEraSelectMode) {
    if (RoomObjects)
      for (const RoomObject& item : RoomObjects())
        if (Node* object = item.object.get(); object && !item.isRoom) object->SetShown(false);
    // Hidden here and shown again in OnFinish, together with the items that pop in.
    if (Avatar* avatar = Avatar::InstanceIfAny()) {
      avatar->CharacterTypingSetSpeed(CharacterTypingSpeed::idle);
      SetShown(avatar->_CharIdle, false);
    }
    // Gives the new era eight frames under the overlay, which is still opaque, before the fade
    // begins.
    for (int i = 0; i < 8; ++i) co_await EndOfFrame();
    SetAlpha(lblLoading, 0);
    if (Sprite* thumb = sprEraThumb.get()) {
      Tween(thumb->node()).Rotate(240, 1).Ease(Ease::OutQuint);
      Tween(thumb->node()).Scale(Vec2{0, 0}, 1).Ease(Ease::OutQuint);
    }
  }
  // The end of this fade ends the journey; without the panel it ends at once.
  if (Panel* leave = uiLeaveParent.get())
    Tween(*leave).Alpha(0, 0.5f).Ease(Ease::Linear).OnComplete(*this, &TimeTravelSequence::OnFinish);
  else
    OnFinish();
}

void TimeTravelSequence::OnFinish() {
  const bool travel = !isEraSelectMode;
  if (travel) {
    Avatar* avatar = Avatar::InstanceIfAny();
    if (avatar) SetShown(avatar->_CharIdle, true);
    if (RoomObjects)
      for (const RoomObject& item : RoomObjects())
        if (Node* object = item.object.get(); object && !object->shown_self()) PopInItem(*object);
    SoundManager::PlaySound(SoundName::POPMouth1);
    if (avatar)
      for (Sprite* naked : {avatar->_NakedWoman.get(), avatar->_NakedMan.get()})
        if (naked) naked->node().SetShown(false);
  }
  KillAllAnimations();
  // Hiding the node runs OnHidden, so isTraveling is already false when the speech bubble and the
  // others are told below.
  node().SetShown(false);
  if (!travel) return;
  SpeechBubble::ClearQueueAndClose();
  if (SpeechBubble* bubble = SpeechBubble::InstanceIfAny()) bubble->CharTimeTravelResponse();
  if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->OnEraChangeAnimationComplete();
  if (PanelMainNeighbours* n = Neighbours()) n->Notify("AppStoreSpecial.UpdateUpgradeItems");
}

void TimeTravelSequence::PopInItem(Node& go) {
  // Shrunk before it is shown, so the item never appears at full size for a frame.
  go.SetScale(0);
  go.SetShown(true);
  // The tween belongs to the room object and bounces on after the overlay has gone.
  Tween(go).Scale(1, 1).Ease(Ease::OutElastic);
}

void TimeTravelSequence::spawnBolt() {
  if (!isSpawningBolts) return;
  Sprite* bolt = sprBolt.get();
  // Draws 0 to 4, hence a letter from a to e. A draw of 2 gives c and the frames TTS1_Bolt_c1 and
  // TTS1_Bolt_c2, at 0.05 seconds each.
  const char letter = static_cast<char>('a' + std::uniform_int_distribution<int>(0, 4)(_random));
  const std::string base = std::string("TTS1_Bolt_") + letter;
  if (bolt) {
    bolt->SetSprite(base + "1");
    bolt->node().SetPosition({RandomRange(-80, 80), RandomRange(-80, 80)});
    if (CustomFrameAnimation* animation = boltAnimation.get()) {
      // The frames are replaced for each bolt; without the clear, the earlier bolts' frames would
      // play first.
      animation->Frames.clear();
      animation->loop = false;
      animation->Frames.push_back({.frameNum = "1", .spriteName = base + "1", .frameTime = 0.05f});
      animation->Frames.push_back({.frameNum = "2", .spriteName = base + "2", .frameTime = 0.05f});
      animation->Reset();
    }
    bolt->node().SetShown(true);
  }
  // Schedules the next bolt itself, 0.1 to 0.3 seconds on. The delay belongs to this object, so
  // CancelDelays can drop it.
  scene().Delay(*this, RandomRange(0.1f, 0.3f), [self = Handle<TimeTravelSequence>(this)] {
    if (self) self->spawnBolt();
  });
}

void TimeTravelSequence::Click_NavLeft() {
  // Browsing goes by era number, not travel order, and does not wrap: from 1 the step would give
  // 0, so the click is ignored.
  if (int(era) - 1 <= 0) return;
  era = GameEra(int(era) - 1);
  UpdateEra(false, -1);
}

void TimeTravelSequence::Click_NavRight() {
  if (int(era) + 1 > 4) return;
  era = GameEra(int(era) + 1);
  UpdateEra(false, 1);
}

// Puts the chosen era on show. At start-up the picture is simply set; otherwise a copy of the old
// picture slides out while the real thumbnail comes in from the opposite side with the new one.
void TimeTravelSequence::UpdateEra(bool bStartup, int direction) {
  Sprite* thumb = sprEraThumb.get();
  if (!bStartup && thumb) {
    Node& t = thumb->node();
    scene().tweens().KillTarget(t);
    // Phase3 may still have been growing the thumbnail when its tween was stopped, so full size is
    // set outright.
    t.SetScale(1);
    if (Node* parent = t.parent()) {
      Node& copy = parent->AddChild("EraThumbLeaving");
      copy.SetPosition(t.position());
      Sprite& leaving = copy.Add<Sprite>(thumb->atlas(), thumb->sprite_name());
      leaving.SetSize(thumb->size());
      leaving.SetDepth(thumb->depth());
      leaving.SetAlpha(thumb->alpha());
      // Moving right sends the old picture to -700 while the new one enters from 700; moving left
      // mirrors that. Leaving the browse drops it by 1000 instead.
      const Vec2 exit = _isBackClicked ? Vec2{0, -1000} : direction <= 0 ? Vec2{700, 0} : Vec2{-700, 0};
      Handle<Node> gone(&copy);
      // The copy removes itself through its own handle, so it needs neither the thumbnail nor the
      // overlay at that point.
      Tween(copy).MoveBy(exit, 1).Ease(Ease::OutQuint).OnComplete([gone] {
        if (gone) gone->Destroy();
      });
    }
    if (_isBackClicked) {
      // A fade-in still running would bring the thumbnail back after its alpha is set to zero. The
      // return leaves the name and text unchanged, as no new era is on show.
      scene().tweens().KillTarget(*thumb);
      thumb->SetAlpha(0);
      return;
    }
    t.SetPosition({direction < 0 ? -700.f : 700.f, 0});
    Tween(t).Move({0, 0}, 1).Ease(Ease::OutQuint);
  }
  if (Label* name = lblEra.get()) name->SetText(EraManager::GetFriendlyName(era));
  if (thumb) thumb->SetSprite(Format("TT_Era{0}-Select", int(era)));
  if (Label* loading = lblLoading.get()) {
    if (!isEraSelectMode) {
      loading->SetText("Loading...");
    } else {
      // Browsing names what opens an era that is still closed.
      const AppTimeTravel* app = AppTimeTravel::Instance();
      const EraItem* card = app ? app->Card(era) : nullptr;
      const EraItem* prior = card ? card->EraPrior.get() : nullptr;
      // A locked Fantasy card with Modern before it reads: Reach DorOzevo v.12.3 in Modern to
      // unlock this era. An open era, or one without a card, clears the text.
      loading->SetText(card && card->Locked && prior ? Format("Reach DorOzevo v.{0:0.0} in\n{1}\nto unlock this era",
                                                              card->UnlockVersion, prior->FriendlyName)
                                                     : "");
    }
  }
}

// Sets the ball and bolt to their starting look before any tween runs, as an earlier pass leaves
// both faded out.
void TimeTravelSequence::EnterPhase1() {
  SetAlpha(sprBall, 1);
  SetAlpha(sprBolt2, 1);
  if (Sprite* ball = sprBall.get()) ball->node().SetScale(0);
  SetShown(uiEnterParent, true);
  if (Sprite* bolt = sprBolt2.get()) bolt->node().SetShown(true);
  SoundManager::PlaySound(SoundName::TimeTravelPart2);
  if (Sprite* ball = sprBall.get())
    Tween(ball->node())
        .Scale(1, 0.5f)
        .Delay(0.5f)
        .Ease(Ease::OutQuint)
        .OnComplete(*this, &TimeTravelSequence::EnterPhase2);
  else
    EnterPhase2();
}

void TimeTravelSequence::EnterPhase2() {
  if (Avatar* avatar = Avatar::InstanceIfAny()) SetShown(avatar->_CharIdle, true);
  if (Sprite* ball = sprBall.get())
    Tween(*ball).Alpha(0, 0.5f).Delay(0.5f).Ease(Ease::Linear).OnComplete(*this, &TimeTravelSequence::EnterPhase3);
  else
    EnterPhase3();
}

void TimeTravelSequence::EnterPhase3() {
  // Without the bolt there is nothing to fade, so the last wait starts at once.
  Sprite* bolt = sprBolt2.get();
  if (!bolt) {
    StartSequence(EnterPhase4());
    return;
  }
  Tween(*bolt).Alpha(0, 0.5f).Delay(0.1f).Ease(Ease::Linear).OnComplete([self = Handle<TimeTravelSequence>(this)] {
    TimeTravelSequence* s = self.get();
    if (!s) return;
    // Hidden as well as faded, which is why EnterPhase1 has to show it again.
    if (Sprite* b = s->sprBolt2.get()) b->node().SetShown(false);
    s->StartSequence(s->EnterPhase4());
  });
}

Sequence TimeTravelSequence::EnterPhase4() {
  // One more second passes before OnFinish brings the room items back and hides the overlay.
  co_await Seconds(1);
  OnFinish();
}

}  // namespace gh
