// The Casino app's pages: the main page with its two spins, the slot machine's spin page and the odds.
#pragma once

namespace gh {

class AppCasino;
class Node;
class SmartPhone;

AppCasino* BuildCasinoScreen(Node& ui, SmartPhone& phone);

}  // namespace gh
