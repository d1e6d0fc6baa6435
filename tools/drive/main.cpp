// glimmerhoard-drive: the game with no window, no audio device and a virtual clock, for scripts and scenarios.
// One JSON array per line in, one JSON object per line out.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

#include "tools/drive/driver.h"

int main(int argc, char** argv) try {
  gh::Driver::Options options;
  std::string size = "1080x1920";
  CLI::App app{"The Glimmerhoard game, driven by JSON commands on standard input"};
  app.add_option("--data", options.data_dir, "Data folder of the save")->required();
  app.add_option("--seed", options.seed, "Seed of the game's chance");
  app.add_option("--now", options.now, "The wall clock at the start, as 2030-01-15T12:00:00Z");
  app.add_option("--size", size, "Screen size in pixels, as 1080x1920");
  app.add_option("--config", options.config, "A config.json to use");
  CLI11_PARSE(app, argc, argv);
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
      options.height < 64 || options.width > 8192 || options.height > 8192) {
    std::cerr << "--size must be WIDTHxHEIGHT in pixels, as 1080x1920\n";
    return 2;
  }
  gh::Driver driver(options);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << driver.Command(line) << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "glimmerhoard-drive: " << error.what() << "\n";
  return 1;
}
