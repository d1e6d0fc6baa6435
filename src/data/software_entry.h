// One version of the era's mining software: what a tap earns with it and what it costs.
#pragma once

#include <string>

namespace gh {

struct SoftwareEntry {
  int id = 0;  // its place in the era's ladder
  // L, L + 0.3 and L + 0.6 as 32-bit sums, so 1.3 + 0.3 is not the literal 1.6f: never compare with one.
  float Version = 0;
  double biValue = 0;  // coins per tap before the global multiplier
  double price = 0;

  // One line for the development log.
  std::string ToString() const;
};

}  // namespace gh
