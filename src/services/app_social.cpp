/*
 * Runs the social page: a main page, a leaderboard page that shows either the board buttons or one
 * board's list, and the sign-in button. Clicks switch the nodes and pass requests to MySocial;
 * scores come back later through GS_OnScoresSucceed or OnScoresFailed, which fill the two text
 * columns. The visible nodes are themselves the state of the page, and the back button reads them
 * to find the step to undo. The player's own score on the resets board can also restore a lost
 * reset count.
 */
#include "services/app_social.h"

#include <algorithm>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/my_string_extensions.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/smart_phone.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "presentation/popup_window.h"
#include "services/my_social.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {
// An unset or expired handle is ignored here and counts as not shown in the function below, so the
// page works with nodes missing.
void Show(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}
bool Shown(const Handle<Node>& node) { return node && node->shown_self(); }
}  // namespace

// Searches the current scene on each call, so the result is null when no scene is current or the
// scene has no such page.
AppSocial* AppSocial::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppSocial>() : nullptr;
}

void AppSocial::Init() {
  AppBase::Init();
  EnableSteps();  // the sign-in label follows a sign-in or sign-out made elsewhere
}

void AppSocial::OnShown() {
  AppBase::OnShown();
  // Each opening starts from the main page, whatever was left open. The board buttons are shown
  // again as well, so ListShowing is false from the start.
  Show(goMainPage, true);
  Show(goLeaderboardPage, false);
  Show(goLBButtons, true);
  Show(goGameServicesParent, true);
  Show(goGameCenterParent, false);
  fGameServicesUpdateTimer = float(scene().time()) + 1;
  UpdateStatusLabel();
  const PanelMain* main = PanelMain::InstanceIfAny();
  QuorvelAnalytics::ScreenVisit("App_Social", nullptr, main ? float(main->_StatTimeOnlinePlayed) : 0.f);
}

void AppSocial::Step(float) {
  // Limits the refresh to about once a second instead of once a step.
  if (float(scene().time()) < fGameServicesUpdateTimer) return;
  UpdateStatusLabel();
  fGameServicesUpdateTimer = float(scene().time()) + 1;
}

void AppSocial::UpdateStatusLabel() {
  if (Label* label = LabelGameServicesStatus.get()) label->SetText(MySocial::IsSignedIn() ? "Logout" : "Login");
}

void AppSocial::ResetScroll() {
  gh::ScrollView* view = LBScrollView.get();
  if (!view) return;
  // The list scrolls as far as its longer column reaches.
  float extent = view->size().y;
  for (const Handle<Label>& column : {LabelLBName, LabelLBScore})
    if (const Label* label = column.get()) extent = std::max(extent, label->TextSize().y + 24);
  view->SetContentExtent(extent);
  view->ResetPosition();
}

bool AppSocial::ListShowing() const { return Shown(goLBList) && !Shown(goLBButtons); }

void AppSocial::Click_Leaderboards() {
  Show(goMainPage, false);
  Show(goLeaderboardPage, true);
  Show(goLBButtons, true);
  Show(goLBList, false);
  if (Label* title = LabelLBTitle.get()) {
    title->SetText("Leaderboards");
    title->SetColour(kWhite);
  }
}

// Goes back one level at a time: from a board's list to the buttons, and from the buttons to the
// main page.
void AppSocial::Click_BackToMain() {
  if (ListShowing()) {
    Click_Leaderboards();
    return;
  }
  Show(goMainPage, true);
  Show(goLeaderboardPage, false);
}

void AppSocial::OpenLeaderboard(MyLeaderboards board) {
  // Remembered for Click_ShowGlobalBoards, which opens the same board again.
  currentBoards = board;
  // The board's own list, filled in by the game services once its scores have come.
  Show(goLBButtons, false);
  Show(goLBList, true);
  ResetScroll();
  if (Label* names = LabelLBName.get()) names->SetText(MySocial::IsSignedIn() ? "Loading scores..." : "");
  if (Label* scores = LabelLBScore.get()) scores->SetText("");
  if (MySocial* social = MySocial::InstanceIfAny()) {
    social->OpenLeaderboard(board);
    // Requested last, after the loading text is set, so that scores delivered at once would not be
    // overwritten by it.
    social->GetLeaderboardScores(board, false, false);
  }
}

void AppSocial::Click_ShowGlobalBoards() {
  if (MySocial* social = MySocial::InstanceIfAny()) social->OpenLeaderboard(currentBoards);
}

void AppSocial::Click_ShareRoom() {
  if (MySocial* social = MySocial::InstanceIfAny()) social->ShareRoom(MySocial::ShareRoomSource::Social, nullptr);
}

void AppSocial::Click_ShowAchievementsView() {
  if (!MySocial::GameServicesLoginCheck(true)) return;
  if (MySocial* social = MySocial::InstanceIfAny()) social->OnShowAchievements.Raise();
}

void AppSocial::Click_ShowLeaderboardsView() {
  if (!MySocial::GameServicesLoginCheck(true)) return;
  if (MySocial* social = MySocial::InstanceIfAny()) social->OnShowLeaderboard.Raise("");
}

void AppSocial::Click_GameServicesController() {
  MySocial* social = MySocial::InstanceIfAny();
  if (!social) return;
  // One button does both: signed out it starts the sign-in, signed in it asks before signing out.
  if (!MySocial::IsSignedIn()) {
    social->Authenticate();
    return;
  }
  PopupWindow::Show(PopupWindowStyle::Main, "", "Sign out of Game Services?", "", "NAH", "", "YES!",
                    PopupAction(*this, [this](int button, std::string) {
                      if (button != 3) return;
                      // Looked up again, because the popup may be answered long after the click.
                      // The label is updated at once instead of waiting for the next refresh in
                      // Step.
                      if (MySocial* s = MySocial::InstanceIfAny()) s->SignOut();
                      UpdateStatusLabel();
                    }));
}

// True means the press was used up here. False, with the page missing, hidden or already on its
// main page, leaves the press to the caller.
bool AppSocial::OnDeviceBackButtonPressed() {
  AppSocial* page = InstanceIfAny();
  if (!page || !page->node().IsShown() || Shown(page->goMainPage)) return false;
  page->Click_BackToMain();
  return true;
}

// The pointer leads into the given vector and is valid as long as that is unchanged. Null means
// the id is not in the list.
const ServiceUser* AppSocial::FindUser(const std::vector<ServiceUser>& users, const std::string& userId) {
  for (const ServiceUser& user : users)
    if (user.id == userId) return &user;
  return nullptr;
}

void AppSocial::GS_OnScoresSucceed(const std::vector<ServiceScore>& scores, const std::vector<ServiceUser>& users,
                                   const std::string& playerId) {
  const std::string resetsBoard = MySocial::GetLeaderboardPlatformID(MyLeaderboards::Resets25).value_or("");
  std::string names, values;
  for (const ServiceScore& score : scores) {
    // The player's own row is yellow, the others white, and [-] ends the colour. Rank 3 for a user
    // named Fox becomes "[FFFFFF]3. Fox[-]".
    std::string colour = "[FFFFFF]";
    if (score.userId == playerId) {
      colour = "[FFFF00]";
      if (score.boardId == resetsBoard) OnUserResetReceived(score.value);
    }
    const ServiceUser* user = FindUser(users, score.userId);
    // A score whose user is not in the list still gets a row, under a name made from its id.
    // Skipping it in one column would shift names against scores.
    const std::string name = MyStringExtensions::Ellipsis(user ? user->userName : "**unk_" + score.userId + "**", 20);
    names += Format("{0}{1}. {2}[-]", colour, score.rank, name) + "\n";
    values += Format("{0}{1}[-]", colour, score.formatted) + "\n";
  }
  std::string network = "your friends list";
  if (PlatformHost* host = PlatformHost::InstanceIfAny(); host && host->online() && host->online()->gameServices)
    network = host->online()->gameServices->FriendsNetworkName();
  if (scores.empty())
    names += Format("No scores found yet. Add friends in {0} to see their scores.", network);
  else
    names += "\n" + Format("To see more scores add friends in {0}.", network);
  ResetScroll();
  if (Label* label = LabelLBName.get()) label->SetText(names);
  if (Label* label = LabelLBScore.get()) label->SetText(values);
  // The scroll extent is measured from the labels' text, so it has to be worked out again after
  // the new texts are set.
  ResetScroll();
}

void AppSocial::OnScoresFailed(const std::string& boardId, const std::string& error) {
  D::LogD("OnScoresFailed: lbId {0} error {1}", boardId, error);
  ResetScroll();
  if (Label* label = LabelLBName.get()) label->SetText("Error loading scores:\n" + error);
  if (Label* label = LabelLBScore.get()) label->SetText("");
  ResetScroll();
}

// Restores a reset count from the leaderboard, at most once for a save.
void AppSocial::OnUserResetReceived(int64_t value) {
  if (MySettings::Load(SaveKeys::debugNewPlayerMode, false) ||
      MySettings::Load(SaveKeys::resetLeaderboardSynced, false))
    return;
  // Saved before the value is checked, so a score that is turned down below also counts as the one
  // sync.
  MySettings::Save(SaveKeys::resetLeaderboardSynced, true);
  PanelMain* main = PanelMain::InstanceIfAny();
  // Accepts a value above the current count and below 1100, which also keeps the int conversions
  // below in range. With 12 reinvests and 15 resets, a value of 40 raises both to 40, while 14
  // raises the reinvests and leaves the resets at 15.
  if (!main || value >= 1100 || value <= main->_StatReinvests) return;
  main->_StatReinvests = int(value);
  MySettings::Save(SaveKeys::statResetsWithBonus, main->_StatReinvests);
  // The total of resets counts every reset, so a restored count never lowers it.
  main->_StatResets = std::max(main->_StatResets, int(value));
  MySettings::Save(SaveKeys::statResets, main->_StatResets);
  // Bonuses and achievements are refreshed last, when both counts have their new values.
  main->UpdateCoinBonuses();
  main->neighbours().Notify("AchievementSystem.OnResetGame");
}

}  // namespace gh
