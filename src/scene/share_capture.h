// The picture that a share takes: the frame as the window shows it, written as a PNG file in the temporary folder.
#pragma once

#include <functional>
#include <string>

namespace gh {

class Game;

std::function<std::string(const std::string& fileName, std::string& error)> ShareCapture(Game& game);

}  // namespace gh
