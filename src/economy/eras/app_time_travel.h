// The Time Travel app: a folder of the phone (with the Reinvest and Tasks icons) that also lists the four era cards
// in travel order. A card's land button starts a time travel to its era, after the tutorial and only to an open era
// other than the current one; after every software purchase the app announces the next era when it has just opened.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app_base.h"
#include "core/game_era.h"

namespace gh {

class EraItem;
class TimeTravelSequence;

class AppTimeTravel : public AppBase {
 public:
  AppTimeTravel() { isGroupParent = true; }
  static AppTimeTravel* Instance();

  // Set by the screen.
  Handle<Node> gridEras;       // lays the cards out
  std::string _goEraTemplate;  // the scene template of a card
  Handle<TimeTravelSequence> _timeTravelSequence;
  Handle<Node> goTimeTravelBarBadge;  // the badge on the bottom bar's Time Travel button

  // The cards in travel order.
  std::vector<std::pair<GameEra, Handle<EraItem>>> dictEras;

  void Init() override;
  void OnShown() override;

  void CreateEraList();
  void UpdateEras();
  void DidNextEraJustUnlock();
  void ShowUnlockedEra(EraItem& eaNext);
  void Click_Land(EraItem& eraItem);
  void DoTimeTravel(GameEra era);
  // A journey to era completes the task that asks for it; its Veriduvi are paid on arrival.
  static void CompleteTimeTravelTask(GameEra era);
  void OpenSelectEra();
  void Debug_UnlockAllEras();

  EraItem* Card(GameEra era) const;

 private:
  void Tell(const std::string& text);
};

}  // namespace gh
