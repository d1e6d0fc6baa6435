// The Cloud Save phone app and the cloud files: uploads of the snapshot (on closing the phone at most every 10
// minutes, unspaced on sleep, reinvest and era reset, and by the page's button), the list of cloud files newest
// first, restore with its throttle, and delete. Cloud file names are "ZIDoze{slot}_{install}__{device}__{character}";
// files of any other form are never listed or touched.
#pragma once

#include <string>
#include <vector>

#include "core/app_base.h"
#include "core/menu_item_base.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"
#include "platform/online_services.h"

namespace gh {

class Label;
class Node;
class ScrollView;
class AppCloudSave;

// One listed cloud file.
struct GHCloudSaveFile {
  std::string cleanFileName;
  ServiceTime dtModified{};
  std::string deviceName;
  SavedGameInfo game;
  std::string charName;
};

class MenuItemCloudSave : public MenuItemBase {
 public:
  Handle<Label> LabelName, LabelDevice;
  GHCloudSaveFile ghCloudItem;
  bool hasItem = false;
  Handle<AppCloudSave> app;

  void Click_Restore();
  void Click_Delete();
};

class AppCloudSave : public AppBase {
 public:
  enum class PageName : int { Main = 0, CloudList = 1 };
  // The scene's template of a row, copied for the second row on.
  static constexpr const char* kRowTemplate = "CloudSaveRow";

  static AppCloudSave* InstanceIfAny();
  // The platform listed at least one saved game since sign-in; the first play offers a restore.
  static bool HasCloudSavesAvailable();
  bool hasCloudSavesAvailable = false;

  // Set by the screen.
  Handle<Node> _MainPage, _CloudListPage, _RestoreMenuItem, _GridRestore, _goLastPage;
  Handle<gh::ScrollView> _RestoreScrollView;
  Handle<Label> _LabelRestoreLoading, _LabelStatus;
  std::vector<Handle<MenuItemCloudSave>> _restoreList;
  PageName _currentPage = PageName::Main;
  float rowPitch = 120;  // from one row's top to the next
  // The platform's own selection screen, drawn by the scene.
  Event<> OnShowSavedGames;

  void Init() override;
  void OnShown() override;

  void CloudSaveAttempt(bool bUserInitiated, bool bSkipTimer);
  void Click_SaveCloud();
  void Click_LoadCloud();
  // The list button: sign-in first, then the list page.
  void Click_CloudList(Node* sender);
  void Click_Back(Node* sender) { OpenPage(sender, PageName::Main); }
  void CloudLoadFileList();
  void GS_FetchAllSavedGames(bool bDownloadOnly);
  void CloudList_Restore(MenuItemCloudSave& row);
  void CloudList_Delete(MenuItemCloudSave& row);
  void OpenPage(Node* sender, PageName page);
  bool CloudCheckAvailability(bool bShowPrompt);
  static bool OnDeviceBackButtonPressed();

  void UpdateStatus(bool onEnable);
  void OnCloudSaveResult(bool didSucceed, const std::string& error);
  void OnCloudGotSaveList(std::vector<GHCloudSaveFile> files);
  void OnCloudGetListError(const std::string& error);
  void GS_OnFetchedAllSavedGames(ServiceStatus status, const std::vector<SavedGameInfo>& games, bool bDownloadOnly);
  // "selected" reads the file; "closed" does nothing; any other status ends with that status as the error.
  void GS_OnSavedGameSelected(const std::string& status, const std::string& fileName);
  void GS_OnSavedGameOpened(ServiceStatus status, const SavedGameInfo& game);
  void GS_OnSavedGameDataRead(ServiceStatus status, const std::string& bytes);
  void GS_OnSavedGameLoadFinished(std::optional<std::string> error);
  void GS_OnSavedGameOpenedForDelete(ServiceStatus status, const SavedGameInfo& game);
  // The delete's own answer: "Save Game Deleted!" only when the file is gone.
  void GS_OnSavedGameDeleted(ServiceStatus status);
  void GS_SaveGameData(const std::string& bytes, const std::string& fileName, const std::string& description);

  // The cloud file's name and description for this device and character.
  static std::string CloudFileName(const std::string& slotName);
  static std::string CloudDescription();
  // "Today 3:05 PM", or the short date and the time.
  static std::string DateText(ServiceTime when);

 private:
  static Sequence ClearListCR(Handle<AppCloudSave> app);
  void ShowLoading(const std::string& text);
  void ShowList(bool shown);
  static SavedGamesApi* Saves();
};

}  // namespace gh
