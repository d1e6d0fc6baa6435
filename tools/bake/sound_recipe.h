// A sound effect written as a recipe: one or more layers of sox steps, each layer starting with a synth step, mixed
// at their start times, softened at both ends (or joined into a seamless loop) and levelled like everything else.
//
//   # Coin: two soft bell tones, the second a fifth higher.
//   synth 0.12 sine 1318.5
//   fade q 0.002 0.12 0.1
//   layer at 0.05
//   synth 0.2 sine 1975.5
//   fade q 0.002 0.2 0.18
//
// A line `loop` makes it a loop. Each step becomes sox arguments of an argument list, never a shell line, and only
// the effects that make or shape sound are allowed, none that reads or writes a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh::bake {

struct SoundLayer {
  double at = 0;                   // seconds from the start of the sound
  int line = 0;                    // where the layer starts in the recipe
  std::vector<std::string> steps;  // sox effect words, in order
};

class SoundRecipe {
 public:
  static std::optional<SoundRecipe> Parse(std::string_view text, std::string& error);

  bool Loops() const { return _loop; }
  const std::vector<SoundLayer>& Layers() const { return _layers; }
  // The sox command that renders one layer as mono 32-bit floats into `raw`.
  static std::vector<std::string> LayerCommand(const SoundLayer& layer, const std::filesystem::path& raw);

  // `work` is an empty scratch folder for this sound.
  bool Bake(const std::filesystem::path& ogg, const std::filesystem::path& work, std::string& error) const;

 private:
  bool _loop = false;
  std::vector<SoundLayer> _layers;
};

}  // namespace gh::bake
