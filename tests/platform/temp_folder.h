// A fresh folder for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gh::test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmerhoard-test-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the X's, so it needs a string it
    // may change.
    _path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
  }
  // A copy would remove the same folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace gh::test
