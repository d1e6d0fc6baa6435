// The character's speech bubble above the desk, with the input blocker and the pointing hand of the tutorial.
#pragma once

namespace gh {

class Node;
class SpeechBubble;

SpeechBubble& BuildSpeechBubbleScreen(Node& ui);

}  // namespace gh
