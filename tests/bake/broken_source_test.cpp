/*
 * Feeds the baker sources with one mistake each and checks that the report names the file and the
 * reason. The first test goes through a table in one scratch folder: write the bad file, bake and
 * expect a single error, remove it, then bake again and expect success. The second runs the baker
 * as a separate program, to check its exit code and its error line.
 */
#include <gtest/gtest.h>

#include "bake/process.h"
#include "bake_fixture.h"

namespace gh::bake {
namespace {

using BrokenSource = BakeFixture;

// Left open on purpose: a row adds its own attributes and closes the tag.
const char* kSvg = "<svg xmlns='http://www.w3.org/2000/svg' ";

TEST_F(BrokenSource, FailsNamingTheFileAndRecoversOnceItIsMended) {
  // Shows that the untouched sources bake, so a later error comes from the row's file.
  ASSERT_TRUE(Bake().Ok());
  struct Case {
    std::string file, text, says;
  };
  const Case table[] = {
      {"art/ui/panels/Bad.svg", std::string(kSvg) + "viewBox='0 0 4 4'><rect></svg>", "Bad.svg"},
      {"art/ui/panels/Bad.svg", std::string(kSvg) + "><rect width='1' height='1'/></svg>", "viewBox"},
      {"art/ui/panels/Bad.svg", std::string(kSvg) + "viewBox='0 0 4 4' data-frames='2'><rect data-frame='2'/></svg>",
       "numbered 0 to 1"},
      {"art/ui/panels/Bad.svg", std::string(kSvg) + "viewBox='0 0 4 4'><rect data-frame='0'/></svg>", "data-frames"},
      {"art/ui/panels/Bad.svg",
       std::string(kSvg) + "viewBox='0 0 4 4'><g data-part='A'><rect/></g><circle r='1'/></svg>", "outside every part"},
      {"art/ui/panels/Bad.svg", std::string(kSvg) + "viewBox='0 0 4 4' data-slices='3 0 3 0'><rect/></svg>", "wider"},
      {"art/ui/panels/My Bad.svg", std::string(kSvg) + "viewBox='0 0 4 4'><rect/></svg>", "not a sprite name"},
      // The same name twice in one atlas, from another folder and from an item's icon.
      {"art/ui/other/Panel.svg", std::string(kSvg) + "viewBox='0 0 4 4'><rect/></svg>", "makes the sprite Panel"},
      {"art/ui/IU_Desk.svg", std::string(kSvg) + "viewBox='0 0 4 4'><rect/></svg>", "makes the sprite IU_Desk"},
      {"art/furniture/Stool.svg", std::string(kSvg) + "viewBox='0 0 4 4'><rect/></svg>", "is no atlas"},
      {"music/Bad.abc", "X:1\nT:Bad\nM:4/4\nK:Q#\nCEG|\n", "line 4"},
      {"sounds/Bad.sound", "synth 0.1 sine 440\nnoiseprof\n", "line 2"},
      {"sounds/Bad.sound", "synth 0.1 sine 440 spectrogram\n", "not allowed"},
      {"sounds/Bad.sound", "\n\nsynth 0.1 nosuchwave 440\n", "line 3"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.file + ": " + c.says);
    Write(c.file, c.text);
    BakeReport report = Bake();
    ASSERT_FALSE(report.Ok());
    // Exactly one error also proves that the row before has left nothing behind.
    ASSERT_EQ(report.errors.size(), 1u);
    // For the stool the message names the folder, since the folder and not the drawing is what is
    // wrong.
    std::string path = (c.file == "art/furniture/Stool.svg" ? assets() / "art/furniture" : assets() / c.file).string();
    EXPECT_NE(report.errors[0].find(path), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[0].find(c.says), std::string::npos) << report.errors[0];
    // Mending it: the file goes, and with it any folder it was alone in.
    std::error_code code;
    // Remove deletes a file or an empty folder. For art/ui/other/Panel.svg it takes the file, then
    // other, and fails on art/ui, which still has content; the error code keeps that from
    // throwing, and the loop ends.
    for (auto gone = assets() / c.file; gone != assets() && std::filesystem::remove(gone, code);)
      gone = gone.parent_path();
    ASSERT_TRUE(Bake().Ok()) << "after removing " << c.file;
  }
}

TEST_F(BrokenSource, ProgramExitsWithOneAndAnErrorLine) {
  // An unfinished tag, so the drawing cannot be read as XML.
  Write("art/room_items/Broken.svg", "<svg");
  ProcessResult run = Process::Run({GH_BAKE_PROGRAM, "--assets", assets().string(), "--out", out().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("error: " + (assets() / "art/room_items/Broken.svg").string() + ": "), std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace gh::bake
