// The Reinvest app's page: the reinvest button with the era's count and bonus, the progress towards the next reward
// item, the reveal and early-unlock buttons, the reveal panel and the list of the era's reward items.
#pragma once

namespace gh {

class Node;

void BuildReinvestScreen(Node& page);

}  // namespace gh
