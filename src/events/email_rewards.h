// Reward e-mails: now and then an envelope flies into the HUD's column of reward icons and bobs there. Its tap opens
// a "NEW EMAIL" popup with a sender, a message, a task and a prize; when the task succeeds (a share, a video, a news
// page) the next envelope is a REWARD e-mail whose tap pays the prize. The component also turns the publisher news
// library's show and dismiss callbacks into a pause of the game and a REWARD e-mail.
//
// The library may call back on a thread of its own, so its handlers only post their work, which runs on the main
// thread in the order the callbacks came.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/game_text.h"
#include "core/shuffle_bag.h"
#include "core/singleton.h"
#include "engine/scene/handle.h"
#include "goals/video_mediation.h"
#include "services/server_settings.h"

namespace gh {

class Label;
class Node;
class Sprite;
class DB_MiscLinesRow;

class EmailRewards : public Singleton<EmailRewards> {
 public:
  enum class EmailState : int { none = 0, visible = 1, open = 2 };
  enum class EmailTypes : int {
    none = 0,
    video = 1,
    banner = 2,
    invitesocialnet = 3,
    push = 4,
    tivvetnews = 5,
    share = 6,
    interstitial = 7,
    quorvelnews = 8
  };
  enum class EmailRewardPrize : int { none = 0, coinvalue = 1, coinblast = 2, tapbuff = 3, hb1 = 4, hb2 = 5, hb5 = 6 };

  float _spawnEmailDelay = 180;
  float _spawnEmailDelayFirst = 60;

  // Set by the screen.
  Handle<Node> _goParent, _goIcon, _goBadge;
  Handle<Label> _LabelAction, _LabelFrom, _LabelBody, _LabelTask, _LabelReward;
  Handle<Sprite> _sprCoin, _sprHb;

  void Setup() override;
  void Start() override;
  void Step(float dt) override;
  void OnPause(bool paused) override;

  void Init();
  void OnEraChange();
  void OnGDPRDone();
  void SpawnEmail();
  void SpawnQueueShare(float fDelay, bool bSkipTimeCheck);
  void ToggleEnable();
  static void SetVisible(bool visible);
  void OnPress(bool isDown);
  void DoTask(EmailTypes eType);
  void DoReward(bool bInstant);
  void OnBannerComplete(bool gotAd);
  void OnNewBannerVisible();
  void PauseGame(bool shouldPause, bool shouldMuteAudio);
  void CheckTivvetNewsAvailable();
  void DebugEmails() const;
  void ClearNewsLookedUp() { _didCheckTivvetNews = false; }

  // The publisher news library's callbacks, on whatever thread it calls back.
  void TivvetNewsClient_OnWillShowCreative(bool shouldMuteAudio);
  void TivvetNewsClient_OnDidDismissCreative(bool positiveActionTaken);
  void TivvetNewsClient_OnWillShowMoreGames();
  void TivvetNewsClient_OnDidDismissMoreGames();

  EmailState state() const { return _emailState; }
  EmailTypes currentType() const { return _currentType; }
  EmailRewardPrize currentPrize() const { return _currentPrize; }
  bool rewardMode() const { return _bRewardMode; }
  bool isEnabled() const { return _isEnabled; }
  bool isShareQueued() const { return isShareQueued_; }
  float nextSpawnTime() const { return _fSpawnEmailTime; }
  size_t textRows() const { return _EmailRows.size(); }

  // Directly, for e-mail types that no flow offers: the type and prize of the next e-mail opened.
  void ForceNext(EmailTypes type) { _forcedType = type; }
  // The prize a payout would pay now, by direct call.
  void PayPrize(EmailTypes type, EmailRewardPrize prize);
  // Draws from the prize bag as opening an e-mail does.
  EmailRewardPrize DrawPrize();

 private:
  void ResetEmail(bool bInit);
  void LoadTexts();
  EmailTypes GetRandomType();
  bool QuorvelNewsAvailable();
  void OpenEmail();
  void ApplyType();
  void SetPrizeLine();
  void EnterRewardMode();
  void OnVideoResult(int result);
  void OnAdResult(int result);
  void DoRewardActual();
  Sequence DoRewardCR();
  Sequence ShowTivvetNewsCR();
  Sequence RewardLaterCR(float delay);
  void Post(std::function<void()> work);
  void ReleaseSlot();
  void TakeSlot();
  float Now() const;
  bool Online() const;

  bool _isEnabled = true;
  bool _inited = false;
  float _fSpawnEmailTime = 0;
  EmailState _emailState = EmailState::none;
  EmailTypes _currentType = EmailTypes::none, _lastEmailType = EmailTypes::none;
  std::optional<EmailTypes> _forcedType;
  EmailRewardPrize _currentPrize = EmailRewardPrize::none;
  double _biCurrentReward = 0;
  std::optional<ShuffleBag<EmailRewardPrize>> _rewardShuffle;
  std::vector<const DB_MiscLinesRow*> _EmailRows;
  int _currentRow = -1;
  bool isShareQueued_ = false;
  bool isTivvetNewsAvailable = false;
  bool _didShowTivvetNews = false, _didShowQuorvelNews = false, _didCheckTivvetNews = false;
  std::optional<ServerCampaignSettings> _qvNews;
  bool _isPaused = false;
  bool _bRewardMode = false;
  GameText::IconSlot _iconSlotEntry;
  float _openedAt = 0;
  int _VideoViewCount = 0, _AdViewCount = 0, _BannerViewCount = 0;
  MyVideoProviders _VideoProviders = MyVideoProviders::all;
  bool _EmailPushPrompt = false, _EmailInvitePrompt = false;
  std::mt19937 _rng;
  std::mutex _postedLock;
  std::vector<std::function<void()>> _posted;
};

}  // namespace gh
