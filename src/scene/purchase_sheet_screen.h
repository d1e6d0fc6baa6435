// The local store's purchase sheet: what is bought, for how much, and plainly that no money is taken.
#pragma once

namespace gh {

class LocalStore;
class Node;

LocalStore& BuildPurchaseSheetScreen(Node& ui);

}  // namespace gh
