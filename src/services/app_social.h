// The Social phone app: the game services' leaderboards and achievements, sign-in and sign-out, and the share of a
// picture of the room. Its leaderboard page has a button per board; a board's button shows the player-centred list
// of that board, which the game services fill in, with a button to the board's full screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "data/game_center/my_leaderboards.h"
#include "engine/scene/handle.h"
#include "platform/online_services.h"

namespace gh {

class Label;
class Node;
class ScrollView;

class AppSocial : public AppBase {
 public:
  static AppSocial* InstanceIfAny();

  // Set by the screen.
  Handle<Node> goMainPage, goLeaderboardPage, goLBButtons, goLBList, goGameServicesParent, goGameCenterParent;
  Handle<Label> LabelLBTitle, LabelLBName, LabelLBScore, LabelGameServicesStatus;
  Handle<gh::ScrollView> LBScrollView;
  float fGameServicesUpdateTimer = 0;
  MyLeaderboards currentBoards = MyLeaderboards::BoxesAllTime;

  void Init() override;
  void OnShown() override;
  void Step(float dt) override;

  void Click_Leaderboards();
  void Click_BackToMain();
  void Click_LBBoxes() { OpenLeaderboard(MyLeaderboards::BoxesAllTime); }
  void Click_LBMining() { OpenLeaderboard(MyLeaderboards::MiningAllTime); }
  void Click_LBResets25() { OpenLeaderboard(MyLeaderboards::Resets25); }
  void Click_LBTasks() { OpenLeaderboard(MyLeaderboards::TasksCompleted); }
  void Click_ShowGlobalBoards();
  void Click_ShareRoom();
  void Click_InviteFriends() {}
  void Click_ShowAchievementsView();
  void Click_ShowLeaderboardsView();
  void Click_GameServicesController();
  void OpenLeaderboard(MyLeaderboards board);
  // The phone's back key: one page back, or false when the main page already shows.
  static bool OnDeviceBackButtonPressed();

  // The score list, from the game services.
  void GS_OnScoresSucceed(const std::vector<ServiceScore>& scores, const std::vector<ServiceUser>& users,
                          const std::string& playerId);
  void OnScoresFailed(const std::string& boardId, const std::string& error);
  // The player's own score on the reinvest board: a lost reinvest count comes back, once per install.
  void OnUserResetReceived(int64_t value);
  static const ServiceUser* FindUser(const std::vector<ServiceUser>& users, const std::string& userId);

 private:
  void UpdateStatusLabel();
  void ResetScroll();
  bool ListShowing() const;
};

}  // namespace gh
