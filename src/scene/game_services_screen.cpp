/*
 * Builds one hidden window and reuses it for three lists: leaderboards, achievements and saved
 * games. Events from MySocial and AppCloudSave reach the component's Show methods, and each of
 * these opens the window, adds lines and calls Finish to set the scroll length and the text for an
 * empty list. Platform answers come through callbacks, so leaderboard and achievement lines appear
 * first with a placeholder that is overwritten later, while saved-game lines are made only once
 * the answer is in. The callbacks hold handles and test them, because the window or its lines may
 * be gone by then.
 */
#include "scene/game_services_screen.h"

#include <memory>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "core/platform_host.h"
#include "data/achievements/achievement_type.h"
#include "data/game_center/db_game_center.h"
#include "engine/ui/scroll_view.h"
#include "platform/online_services.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "services/app_cloud_save.h"
#include "services/my_social.h"

namespace gh {

namespace {

constexpr Vec2 kCard{480, 640};
constexpr Vec2 kLine{420, 64};
constexpr float kListHeight = 440;
constexpr TextStyle kWindowTitle{.weight = FontWeight::Bold,
                                 .size = 26,
                                 .color = theme::kCream,
                                 .outlineColor = theme::kInk,
                                 .outlineWidth = 2.5f,
                                 .maxLines = 1};
constexpr TextStyle kLineName{
    .weight = FontWeight::Bold, .size = 18, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 2};
constexpr TextStyle kLineValue{
    .weight = FontWeight::Bold, .size = 18, .color = theme::kGreenText, .align = TextAlign::Right, .maxLines = 1};

// Null when there is no host, no online part or no game service, so each caller has to test the
// result before using it.
GameServicesApi* Services() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host && host->online() ? host->online()->gameServices : nullptr;
}
SavedGamesApi* Saves() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host && host->online() ? host->online()->savedGames : nullptr;
}
// Falls back to Modern both when no save is loaded and when the loaded save has no era yet, so the
// era filters below have a real era to compare with.
GameEra CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store && store->currentEra != GameEra::none ? store->currentEra : GameEra::Modern;
}

// The window that stands in for the platform's own screens: a title, a list of lines and a close button.
class GameServicesWindow : public Component {
 public:
  Handle<Node> layer, rows;
  Handle<Label> title, empty;
  Handle<ScrollView> scroll;

  // An empty boardId lists the leaderboards of the current era; any other value keeps only the row
  // whose platform id equals it, which gives no lines if that board belongs to another era.
  void ShowLeaderboards(const std::string& boardId) {
    Open(boardId.empty() ? "LEADERBOARDS" : "LEADERBOARD");
    GameServicesApi* services = Services();
    if (!services) return;
    int line = 0;
    for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows) {
      if (row._Type != "Leaderboard" || row._Era != int(CurrentEra())) continue;
      const std::string id = MySocial::PlatformId(row);
      if (!boardId.empty() && id != boardId) continue;
      Handle<Label> value = AddLine(line++, row._Name, "...");
      // One request goes out per line. The callback keeps a handle to its own value label, because
      // opening another list destroys the lines and a late answer must then do nothing.
      services->LoadScores(id, 100, [value, services](std::optional<std::vector<ServiceScore>> scores) {
        Label* label = value.get();
        if (!label) return;
        // A missing list gives "Not available", and a list without this player's id leaves "No
        // score yet". An entry with rank 3 and the formatted score 1200 gives "#3  1200".
        std::string best = "No score yet";
        if (!scores) best = "Not available";
        for (const ServiceScore& score : scores.value_or(std::vector<ServiceScore>{}))
          if (score.userId == services->UserId()) best = "#" + std::to_string(score.rank) + "  " + score.formatted;
        label->SetText(best);
      });
    }
    // This runs without waiting for scores: the count is of lines added, so a board without a
    // score still counts as a line.
    Finish(line, "No leaderboards in this era.");
  }

  void ShowAchievements() {
    Open("ACHIEVEMENTS");
    GameServicesApi* services = Services();
    if (!services) return;
    std::vector<std::pair<std::string, Handle<Label>>> lines;
    int line = 0;
    for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows) {
      // Unlike leaderboards, achievement rows with era 0 are listed in whichever era is current.
      if (row._Type != "Achievement" || (row._Era != int(CurrentEra()) && row._Era != 0)) continue;
      // A row whose type id does not parse as an AchievementType is left out of the list.
      if (!EnumParse<AchievementType>(row._TYPEID)) continue;
      lines.emplace_back(MySocial::PlatformId(row), AddLine(line++, row._Name, "Locked"));
    }
    // A single request serves all the lines. The lambda copies the id and label pairs when it is
    // created, so the loop that fills them has to come first.
    services->LoadAchievements([lines](std::optional<std::vector<ServiceAchievement>> list) {
      for (const auto& [id, label] : lines) {
        if (!label) continue;
        if (!list) label->SetText("Not available");
        // An achievement that the answer does not mention keeps "Locked". The cast drops the
        // fraction, so 66.7 percent shows as "66%", and an entry at zero shows "0%" rather than
        // "Locked".
        for (const ServiceAchievement& entry : list.value_or(std::vector<ServiceAchievement>{}))
          if (entry.id == id) label->SetText(entry.completed ? "Unlocked" : std::to_string(int(entry.percent)) + "%");
      }
    });
    Finish(line, "No achievements in this era.");
  }

  void ShowSavedGames() {
    Open("Load Saved Game");
    SavedGamesApi* saves = Saves();
    if (!saves) return;
    saves->FetchAll([self = Handle<GameServicesWindow>(this)](ServiceStatus status, std::vector<SavedGameInfo> games) {
      if (!self) return;
      int line = 0;
      for (const SavedGameInfo& game : games) {
        // At most 100 games get a line; those after them in the answer are skipped without a
        // notice.
        if (line >= 100) break;
        self->AddSavedGame(line++, game);
      }
      // Finish shows this text only when no line was added, so an error status that still came
      // with games shows just the games.
      self->Finish(line, status == ServiceStatus::Success ? "No saved games." : "Error: " + EnumName(status));
    });
  }

  // The services exist once the scene has started.
  void Start() override {
    // A service that has no instance at this moment is not subscribed to later, as this is the
    // only place that subscribes.
    Handle<GameServicesWindow> handle(this);
    if (MySocial* social = MySocial::InstanceIfAny()) {
      social->OnShowLeaderboard.Subscribe(*this, [handle](std::string boardId) {
        if (handle) handle->ShowLeaderboards(boardId);
      });
      social->OnShowAchievements.Subscribe(*this, [handle] {
        if (handle) handle->ShowAchievements();
      });
    }
    if (AppCloudSave* cloud = AppCloudSave::InstanceIfAny())
      cloud->OnShowSavedGames.Subscribe(*this, [handle] {
        if (handle) handle->ShowSavedGames();
      });
  }

  // Hides the layer but leaves the lines in place; the next Open destroys them.
  void Close() {
    if (Node* l = layer.get()) l->SetShown(false);
  }

 private:
  // Resets what the previous list left behind: its lines, the empty-list text and the scroll
  // position. It has to run before lines are added, since it destroys whatever hangs under rows.
  void Open(const std::string& heading) {
    if (Node* list = rows.get())
      for (const auto& child : list->children()) child->Destroy();
    if (Label* t = title.get()) t->SetText(heading);
    if (Label* e = empty.get()) e->node().SetShown(false);
    if (ScrollView* s = scroll.get()) s->ResetPosition();
    if (Node* l = layer.get()) l->SetShown(true);
  }

  Node& LineNode(int index) {
    Node& line = rows->AddChild("Line " + std::to_string(index));
    line.SetPosition({0, -kLine.y / 2 - float(index) * (kLine.y + 8)});
    AddSliced(line, "Card", "ListRow", {}, kLine, 2);
    return line;
  }

  Handle<Label> AddLine(int index, const std::string& name, const std::string& value) {
    Node& line = LineNode(index);
    // The name grows rightwards from -196 to 54 and the value leftwards from 196 to 56, so the two
    // boxes do not overlap.
    AddLabel(line, "Name", {.at = {-196, 0}, .size = {250, 52}, .text = name, .style = kLineName, .pivot = {0, 0.5f}});
    return &AddLabel(line, "Value",
                     {.at = {196, 0}, .size = {140, 40}, .text = value, .style = kLineValue, .pivot = {1, 0.5f}});
  }

  void AddSavedGame(int index, const SavedGameInfo& game) {
    Node& line = LineNode(index);
    AddLabel(line, "Name",
             {.at = {-196, 0},
              .size = {250, 52},
              .text = game.description.empty() ? game.fileName : game.description,
              .style = kLineName,
              .pivot = {0, 0.5f}});
    // The button callbacks outlive the list that game refers to, so they carry a copy of the file
    // name. It is the file name that identifies the save, even where the line shows a description.
    const std::string name = game.fileName;
    Handle<GameServicesWindow> self(this);
    AddButton(line, "SavedGameLoad",
              {.at = {110, 0}, .size = {92, 50}, .colours = theme::kGreenButton, .icon = "IconCloudDown"})
        .OnClick(*this, [self, name] {
          if (!self) return;
          self->Close();
          if (AppCloudSave* cloud = AppCloudSave::InstanceIfAny()) cloud->GS_OnSavedGameSelected("selected", name);
        });
    AddButton(line, "SavedGameDelete",
              {.at = {182, 0}, .size = {52, 50}, .colours = theme::kRedButton, .icon = "IconTrash"})
        .OnClick(*this, [self, name] {
          SavedGamesApi* saves = Saves();
          if (!self || !saves) return;
          // The list is fetched again whatever status comes back, so the window shows what the
          // service now holds instead of just dropping the line.
          saves->Delete(name, [self](ServiceStatus) {
            if (self) self->ShowSavedGames();
          });
        });
  }

  // The extent uses the same 72-unit step as LineNode: 6 lines take 432 and fit the 440-unit list,
  // while 7 take 504 and need scrolling.
  void Finish(int lines, const std::string& whenEmpty) {
    if (Label* e = empty.get()) {
      e->SetText(whenEmpty);
      e->node().SetShown(lines == 0);
    }
    if (ScrollView* s = scroll.get()) s->SetContentExtent(float(lines) * (kLine.y + 8));
  }
};

}  // namespace

void BuildGameServicesScreens(Node& ui) {
  // The component stays shown, so that it starts with the scene; the window under it shows when asked.
  Node& host = ui.AddChild("GameServices");
  GameServicesWindow& window = host.Add<GameServicesWindow>();
  Node& card = AddWindow(host, "GameServicesWindow", {.size = kCard, .colour = theme::kParchment, .depth = 900});
  // The layer is the card's parent, so showing or hiding it takes the whole window along while the
  // component's own node stays shown.
  Node& layer = *card.parent();
  window.layer = &layer;
  Sprite& ribbon = AddSliced(card, "GameServicesRibbon", "PopupTitleRibbon", {0, kCard.y / 2}, {340, 60}, 3);
  ribbon.SetColour(theme::kViolet);
  window.title = &AddLabel(card, "GameServicesTitle",
                           {.at = {0, kCard.y / 2 + 4}, .size = {300, 36}, .style = kWindowTitle, .depth = 4});
  Node& clip = AddPanel(card, "GameServicesClip", {.depth = 901}).node();
  clip.SetPosition({0, 10});
  clip.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {kCard.x - 20, kListHeight}));
  ScrollView& scroll = clip.Add<ScrollView>();
  scroll.SetSize({kCard.x - 20, kListHeight});
  Node& rows = clip.AddChild("GameServicesRows");
  // Puts the origin of the rows at the top edge of the clipped area, from which LineNode counts
  // downwards.
  rows.SetPosition({0, kListHeight / 2});
  scroll.SetContent(rows);
  window.rows = &rows;
  window.scroll = &scroll;
  window.empty = &AddLabel(card, "GameServicesEmpty",
                           {.at = {0, 60}, .size = {400, 80}, .style = theme::kBody, .overflow = TextOverflow::Wrap});
  AddButton(card, "GameServicesClose", {.at = {0, -kCard.y / 2 + 50}, .size = {220, 58}, .caption = "CLOSE"})
      .OnClick(window, &GameServicesWindow::Close);
  layer.SetShown(false);
}

}  // namespace gh
