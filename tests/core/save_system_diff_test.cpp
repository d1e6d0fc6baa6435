// The storage benchmark's file: it reads back what it wrote, and refuses a file cut short or not its own.
#include "core/save_system_diff.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

TEST(SaveSystemDiff, TheFileReadsBackEveryValueItWrote) {
  const SaveSystemDiff::Table table = SaveSystemDiff::TestTable();
  ASSERT_EQ(table.size(), 3000u);
  const SaveSystemDiff::Table back = SaveSystemDiff::Decode(SaveSystemDiff::Encode(table));
  EXPECT_EQ(back, table);
  EXPECT_EQ(std::get<int32_t>(back.at("intValue999")), 999);
  EXPECT_EQ(std::get<std::string>(back.at("stringValue5")), "TestString: Hello World, I am a string!");
  EXPECT_EQ(std::get<float>(back.at("floatValue0")), 3776.565f);
}

TEST(SaveSystemDiff, AFileCutShortOrNotItsOwnIsRefused) {
  const std::string good = SaveSystemDiff::Encode({{"a", int32_t(1)}, {"b", std::string("xy")}, {"c", 2.5f}});
  // Every shorter prefix, down to nothing, is cut short somewhere.
  for (size_t length = 0; length < good.size(); ++length)
    EXPECT_THROW(SaveSystemDiff::Decode(good.substr(0, length)), SaveSystemDiff::FileError) << length;
  std::string wrongType = good;
  wrongType[12] = 7;  // the first entry's type byte
  std::string longKey = good;
  longKey[13] = '\xff';  // a key length far past the end
  for (const std::string& bad : {std::string("not a benchmark file"), wrongType, longKey, good + "x"})
    EXPECT_THROW(SaveSystemDiff::Decode(bad), SaveSystemDiff::FileError);
}

}  // namespace
}  // namespace gh
