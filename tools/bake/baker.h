// A whole bake: SVG under art/ into atlas pages and one index per atlas, ABC under music/ and sound recipes under
// sounds/ into Ogg. Work runs on a pool of threads and only what changed since the last bake is done again.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gh::bake {

struct BakeOptions {
  std::filesystem::path assets;
  std::filesystem::path out;
  int jobs = 1;
};

struct BakeReport {
  std::vector<std::string> errors;  // each names the file at fault
  int baked = 0;                    // page groups and audio files made again
  bool Ok() const { return errors.empty(); }
};

class Baker {
 public:
  // Raised whenever what the baker writes changes, so that every output is made again.
  static constexpr const char* kVersion = "glimmerhoard-bake 1";

  static BakeReport Run(const BakeOptions& options);
};

}  // namespace gh::bake
