// The frame budget: the whole game in a real window, measured against a floor drawn on the same renderer in the same
// run. The floor is a bare window that draws one full-screen picture and 150 sprites of 72 units each frame; what a
// player sees is judged by how far the game lies above it.
//
//   frames        a late-game room tapped 125 times a second, and the longest list scrolled: mean and 99th percentile
//   logic         the late game's frames with nothing drawn, as times real time
//   launch        process start to the first frame shown, the game's and the floor's, each in a process of its own
//   memory        resident size after a tour of the screens, and the growth of the heap over 24 hours of play
//   idle          CPU of the real game while its window is minimised
//
// It needs a display; `./run bench` starts a virtual one when there is none.
#pragma once

#include <optional>
#include <string>

namespace gh::bench {

// Measures everything, prints the table and says whether every target is met.
int RunBudget();

// The budget's measurements that run in a process of their own: "floor" or "game" (given a prepared data folder).
// They print "name value" lines for the parent to read. "--budget-save DIR" only prepares the late-game save there.
// Empty when the arguments name no child.
std::optional<int> RunBudgetChild(int argc, char** argv);

}  // namespace gh::bench
