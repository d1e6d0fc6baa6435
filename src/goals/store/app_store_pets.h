// The store's pet page: every pet of the room-item table. It sells the priced ones for Deraravuv, switches an owned
// pet into the room, and adds up the coin bonus of the owned pets. Pets that are earned elsewhere (reinvests, packs,
// the bundle) are unlocked here by id; owned and buyable pets come first. The cat bought as a product or on the room
// page is unlocked from its flag at every build of the list, so a cat paid for is never a locked row.
#pragma once

#include <string>
#include <vector>

#include "core/app_base.h"

namespace gh {

class MenuItemUpgrades;
struct UpgradeEntry;

class AppStorePets : public AppBase {
 public:
  enum class PetIDs : int {
    Dog = 1,
    Cat = 2,
    Chinchilla = 3,
    TRex = 4,
    DozerOra = 5,
    Android = 6,
    Hedo = 7,
    MiniTM = 8,
    Duruz = 16
  };

  static AppStorePets* Instance();

  // Set by the screen: makes one row under the grid.
  std::function<MenuItemUpgrades&(Node& grid, const std::string& name)> MakeRow;
  Handle<Node> gridMenu;
  std::vector<Handle<MenuItemUpgrades>> menuItems;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;
  void OnEraChange();

  bool UnlockPet(PetIDs id, bool bSilent);
  double GetUnlockedBonus() const;
  void OnPetPurchased(MenuItemUpgrades* mi);
  void OnCatIAPPurchased();
  void Debug_LockPet(PetIDs id);
  void ResortList();

  // The cat room item: -1 when the era's list has none, else 1 while it is in the room and 0 when not. Asking marks
  // an owned cat unlocked.
  int CatState();
  // Puts the owned cat into the room, or takes it out, with the character's comment.
  void SwitchCat();

 private:
  void CreateItemList();
  void BuyPet(MenuItemUpgrades& mi);
  MenuItemUpgrades* GetItemByID(PetIDs id) const;
  void UpdateItemByID(PetIDs id);
};

}  // namespace gh
