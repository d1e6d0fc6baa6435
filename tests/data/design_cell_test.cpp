/*
 * Pins down which cell texts count as numbers or booleans and how floats are written back. Parsing
 * gives an empty optional for text it cannot read, so a caller can tell a bad cell from a real
 * zero or false.
 */
#include "data/design_cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace gh {
namespace {

TEST(DesignCell, IntegersInEveryNumberStyle) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // A minus may lead, trail or be written as parentheses, but not twice, so -(1) fails. A decimal
  // point is fine as long as the value is whole: 1.5e1 is 15, while 1.5 is refused.
  for (Case k : {Case{" 12 ", 12},
                 Case{"-500", -500},
                 Case{"7-", -7},
                 Case{"+3", 3},
                 Case{"(25)", -25},
                 Case{"1,000,000", 1000000},
                 Case{"5.00", 5},
                 Case{"1.5e1", 15},
                 Case{"2E3", 2000},
                 Case{"\xC2\xA4"
                      "100",
                      100},
                 Case{"-2147483648", -2147483647 - 1},
                 Case{"abc", std::nullopt},
                 Case{"", std::nullopt},
                 Case{"1.5", std::nullopt},
                 Case{"2147483648", std::nullopt},
                 Case{"--1", std::nullopt},
                 Case{"-(1)", std::nullopt},
                 Case{",5", std::nullopt},
                 Case{"1e", std::nullopt},
                 Case{"12 3", std::nullopt}}) {
    EXPECT_EQ(DesignCell::ParseInt(k.text), k.value) << '"' << k.text << '"';
  }
}

TEST(DesignCell, FloatsAndTheirTextForm) {
  EXPECT_EQ(DesignCell::ParseFloat("1.3"), 1.3f);
  EXPECT_EQ(DesignCell::ParseFloat(" 25 "), 25.0f);
  EXPECT_EQ(DesignCell::ParseFloat("(0.5)"), -0.5f);
  EXPECT_EQ(DesignCell::ParseFloat("1,234.5"), 1234.5f);
  // Too large a float becomes infinity, whereas an int out of range is refused.
  EXPECT_EQ(DesignCell::ParseFloat("1e50"), INFINITY);
  EXPECT_EQ(DesignCell::ParseFloat("1.3f"), std::nullopt);
  EXPECT_EQ(DesignCell::FloatText(1.3f), "1.3");
  EXPECT_EQ(DesignCell::FloatText(25), "25");
  EXPECT_EQ(DesignCell::FloatText(1.3f + 0.3f), "1.5999999");  // the sum is not the literal 1.6f
  EXPECT_EQ(DesignCell::FloatText(1e20f), "1E+20");
  EXPECT_EQ(DesignCell::FloatText(-0.00001f), "-1E-05");
}

TEST(DesignCell, BooleansAndTrimming) {
  EXPECT_EQ(DesignCell::ParseBool(" True\n"), true);
  EXPECT_EQ(DesignCell::ParseBool("FALSE"), false);
  EXPECT_EQ(DesignCell::ParseBool("1"), std::nullopt);
  // Trimming leaves the inner spaces alone.
  EXPECT_EQ(DesignCell::Trim("\t a  b \r\n"), "a  b");
}

}  // namespace
}  // namespace gh
