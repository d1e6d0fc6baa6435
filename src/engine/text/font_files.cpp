/*
 * Looks for each typeface in a fixed list of folders; the first folder holding a regular file of
 * that name wins, and an empty string means none did.
 */
#include "engine/text/font_files.h"

#include <filesystem>

namespace gh {
namespace {

std::string FindFont(const char* file) {
  for (const char* folder : {"/usr/share/fonts/opentype/mplus", "/usr/share/fonts/truetype/mplus",
                             "/usr/local/share/fonts/mplus", "/usr/share/fonts/mplus"}) {
    std::filesystem::path path = std::filesystem::path(folder) / file;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return {};
}

}  // namespace

FontFiles FontFiles::Installed() { return {FindFont("Mplus2-Regular.otf"), FindFont("Mplus2-Bold.otf")}; }

}  // namespace gh
