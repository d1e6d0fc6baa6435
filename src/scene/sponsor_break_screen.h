// The sponsor break that stands in for a rewarded video: a full-screen card with a countdown and a cancel button,
// above every other window.
#pragma once

namespace gh {

class Node;
class SponsorBreak;

SponsorBreak& BuildSponsorBreakScreen(Node& ui);

}  // namespace gh
