// glimmerhoard-bake: turns the sources in assets/ into what the game loads, or draws a contact sheet of a folder.
//   glimmerhoard-bake --assets assets --out build/assets [--jobs N]
//   glimmerhoard-bake --sheet FOLDER out.png
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "bake/baker.h"
#include "bake/contact_sheet.h"

int main(int argc, char** argv) try {
  CLI::App app{"Bakes Glimmerhoard's art, music and sounds, or draws a contact sheet of art."};
  gh::bake::BakeOptions options;
  options.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::string> sheet;
  auto* assets = app.add_option("--assets", options.assets, "the sources: art/, music/ and sounds/");
  auto* out = app.add_option("--out", options.out, "where the baked files go");
  app.add_option("--jobs", options.jobs, "how many things to bake at once")->check(CLI::Range(1, 256));
  auto* sheetOption =
      app.add_option("--sheet", sheet, "FOLDER OUT.png: a captioned contact sheet of its SVG files")->expected(2);
  sheetOption->excludes(assets)->excludes(out);
  CLI11_PARSE(app, argc, argv);

  if (!sheet.empty()) {
    auto errors = gh::bake::ContactSheet::Draw(sheet[0], sheet[1], options.jobs);
    for (const auto& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
  }
  if (options.assets.empty() || options.out.empty()) {
    fmt::print(stderr, "glimmerhoard-bake needs --assets and --out, or --sheet FOLDER OUT.png\n");
    return 2;
  }

  auto start = std::chrono::steady_clock::now();
  gh::bake::BakeReport report = gh::bake::Baker::Run(options);
  for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (report.baked == 0 && report.Ok())
    fmt::print("assets are up to date ({:.2f} s)\n", seconds);
  else
    fmt::print("baked {} page groups and sounds in {:.1f} s{}\n", report.baked, seconds,
               report.Ok() ? "" : fmt::format(", {} errors", report.errors.size()));
  return report.Ok() ? 0 : 1;
} catch (const std::exception& error) {
  // A folder that cannot be read or written, or no memory left: said plainly, not as an abort.
  std::fprintf(stderr, "glimmerhoard-bake: %s\n", error.what());
  return 1;
}
