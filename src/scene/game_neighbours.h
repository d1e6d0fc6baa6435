// The controller's neighbours in the running game: its questions and requests go to the popup queue, the speech
// bubble, the phone and the audio, each reached through its instance. What is not in the game yet answers as the
// controller's defaults do.
#pragma once

#include <memory>

namespace gh {

class AppNeighbours;
class PanelMainNeighbours;

std::unique_ptr<PanelMainNeighbours> MakeGameNeighbours();
// What the Settings app's switches reach: the e-mail rewards and the drone box of the running game.
std::shared_ptr<AppNeighbours> MakeGameAppNeighbours();

}  // namespace gh
