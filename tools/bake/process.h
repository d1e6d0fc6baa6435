// Runs an outside tool (abc2midi, fluidsynth, sox, oggenc) from an argument list, never through a shell, so no
// file name or recipe word can become a command. Its output is kept for the error message.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace gh::bake {

struct ProcessResult {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;   // -1 when it did not end by itself
  std::string output;  // standard output and standard error together

  bool Succeeded() const { return started && !timedOut && exitCode == 0; }
};

class Process {
 public:
  // argv[0] is looked up on PATH. A tool still running after `timeout` is killed.
  static ProcessResult Run(const std::vector<std::string>& argv,
                           std::chrono::seconds timeout = std::chrono::seconds(300));
};

}  // namespace gh::bake
