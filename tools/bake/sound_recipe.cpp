/*
 * Parses a recipe into layers of sox words, then renders and mixes them into one sound. Parse
 * checks every word of a step against the lists, so that Bake can pass the words to sox as they
 * stand. Each layer is rendered to its own raw file and mixed in at its start time. The edges are
 * softened only once the mix is complete, and levelling follows.
 */
#include "bake/sound_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>
#include <sstream>

#include "bake/audio_clip.h"
#include "bake/files.h"
#include "bake/process.h"

namespace gh::bake {
namespace {

// The sox effects a recipe may use: they make or shape sound and touch no file.
constexpr std::string_view kAllowed[] = {
    "allpass", "band",      "bandpass", "bandreject", "bass",      "bend",   "chorus",  "compand", "contrast",
    "dcshift", "delay",     "echo",     "echos",      "equalizer", "fade",   "flanger", "gain",    "highpass",
    "lowpass", "overdrive", "pad",      "phaser",     "pitch",     "repeat", "reverb",  "reverse", "speed",
    "synth",   "tempo",     "treble",   "tremolo",    "trim",      "vol"};
// Every other sox effect. sox starts a new effect wherever a word names one, so no word of a step may name one of
// these, or a step could smuggle in an effect that reads or writes files.
constexpr std::string_view kForbidden[] = {
    "biquad",  "channels", "deemph", "dither",   "divide",   "downsample", "earwax",      "fir",    "firfit",
    "hilbert", "input",    "ladspa", "loudness", "mcompand", "noiseprof",  "noisered",    "norm",   "oops",
    "output",  "rate",     "remix",  "riaa",     "silence",  "sinc",       "spectrogram", "splice", "stat",
    "stats",   "stretch",  "swap",   "upsample", "vad",      "newfile",    "restart"};

bool Contains(std::span<const std::string_view> list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Numbers, note names and sweep marks: what sox arguments are made of, and nothing that could name a file.
bool IsPlainWord(std::string_view word) {
  // sox takes a lone "-" as standard input or output, and the character test below would let it
  // through.
  if (word == "-") return false;
  for (char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '%' && c != '+' && c != '-')
      return false;
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::optional<SoundRecipe> SoundRecipe::Parse(std::string_view text, std::string& error) {
  SoundRecipe recipe;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  // Reads `number` at the moment of the call, so the message names the line being parsed unless
  // `number` is set first.
  auto fail = [&](const std::string& message) {
    error = fmt::format("line {}: {}", number, message);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "loop") {
      if (words.size() != 1) return fail("loop takes nothing after it");
      recipe._loop = true;
      continue;
    }
    if (words[0] == "layer") {
      SoundLayer layer;
      layer.line = number;
      if (words.size() == 3 && words[1] == "at") {
        // from_chars stops at the first character it cannot use, so the test of `end` is what
        // rejects "0.05s".
        auto [end, code] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), layer.at);
        if (code != std::errc() || end != words[2].data() + words[2].size() || layer.at < 0)
          return fail("layer at takes a time in seconds");
      } else if (words.size() != 1) {
        return fail("a layer line is `layer` or `layer at SECONDS`");
      }
      // Stored while still empty; the steps arrive on later lines, and the loop at the end catches
      // a layer that got none.
      recipe._layers.push_back(std::move(layer));
      continue;
    }
    if (!Contains(kAllowed, words[0]))
      return fail(fmt::format("{} is not a sound step; steps are sox effects such as synth, fade, gain", words[0]));
    // Every word is checked, not just the first, because an allowed effect name may also appear
    // mid-line and start another effect there.
    for (const std::string& word : words) {
      if (Contains(kForbidden, word)) return fail(fmt::format("the sox effect {} is not allowed in a recipe", word));
      if (!IsPlainWord(word)) return fail(fmt::format("\"{}\" is not a number or a sox word", word));
    }
    // Steps before any layer line open a layer at time 0 by themselves, so a simple sound needs no
    // `layer`.
    if (recipe._layers.empty()) recipe._layers.push_back({0, number, {}});
    SoundLayer& layer = recipe._layers.back();
    // sox gets no input file, so without a synth step first there would be no sound to shape.
    if (layer.steps.empty() && words[0] != "synth") return fail("a layer starts with a synth step");
    // Lines are joined into one flat list: "synth 0.12 sine 1318.5" and "fade q 0.002 0.12 0.1"
    // give nine words, which sox splits again at the effect names.
    layer.steps.insert(layer.steps.end(), words.begin(), words.end());
  }
  if (recipe._layers.empty()) return fail("the recipe makes no sound: it needs a synth step");
  for (const SoundLayer& layer : recipe._layers) {
    if (layer.steps.empty()) {
      // Points the message at the empty layer instead of the last line read.
      number = layer.line;
      return fail("this layer has no steps");
    }
  }
  return recipe;
}

// -n stands in for the input, and the options after it describe the raw output file. The steps
// must come last, since sox reads effects after the output name.
std::vector<std::string> SoundRecipe::LayerCommand(const SoundLayer& layer, const std::filesystem::path& raw) {
  std::vector<std::string> command = {"sox", "-V1", "-n", "-r",  std::to_string(AudioClip::kRate),
                                      "-c",  "1",   "-t", "f32", raw.string()};
  command.insert(command.end(), layer.steps.begin(), layer.steps.end());
  return command;
}

bool SoundRecipe::Bake(const std::filesystem::path& ogg, const std::filesystem::path& work, std::string& error) const {
  AudioClip mix(1, {});
  for (size_t i = 0; i < _layers.size(); ++i) {
    const SoundLayer& layer = _layers[i];
    std::filesystem::path raw = work / fmt::format("layer{}.f32", i);
    ProcessResult run = Process::Run(LayerCommand(layer, raw));
    auto samples = ReadFile(raw);
    if (!run.Succeeded() || !samples) {
      std::string output = run.output;
      while (!output.empty() && output.back() == '\n') output.pop_back();
      // This is the line where the layer starts, not that of the step sox rejected.
      error = fmt::format("line {}: {}", layer.line, output.empty() ? "sox failed" : output);
      return false;
    }
    mix.MixIn(AudioClip::FromFloats(1, *samples), size_t(layer.at * AudioClip::kRate));
  }
  if (mix.Frames() == 0 || mix.Peak() < -90) {
    error = "the recipe makes no sound";
    return false;
  }
  // Soft edges: nothing starts or stops with a step, however the recipe ends.
  if (_loop) {
    // The crossfade is 0.05 seconds but at most a quarter of the sound: a mix of 0.1 seconds gets
    // 0.025.
    mix.CrossfadeLoop(std::min(0.05, double(mix.Frames()) / AudioClip::kRate / 4));
  } else {
    mix.FadeIn(0.002);
    mix.FadeOut(0.01);
  }
  mix.Level();
  return mix.WriteOgg(ogg, work, error);
}

}  // namespace gh::bake
