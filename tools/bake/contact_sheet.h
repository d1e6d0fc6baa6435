// A captioned contact sheet of every SVG below a folder: each sprite a file makes (every frame and part apart, and
// its icon) fitted in a cell with its name under it and its pivot marked, so artists can look over their work.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gh::bake {

class ContactSheet {
 public:
  // The faults, each naming its file; none when the sheet was written.
  static std::vector<std::string> Draw(const std::filesystem::path& folder, const std::filesystem::path& png, int jobs);
};

}  // namespace gh::bake
