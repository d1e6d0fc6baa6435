// The state that every BigFloat shares: the text settings and the constants cached at their last precision.
#pragma once

#include <optional>
#include <vector>

#include "numerics/big_float.h"

namespace gh {

struct BigFloat::Shared {
  int roundingDigits = 3;
  RoundingModeType roundingMode = RoundingModeType::TRIM;

  std::optional<BigFloat> pi;
  std::optional<BigFloat> piBy2;
  std::optional<BigFloat> twoPi;
  std::optional<BigFloat> piRecip;
  std::optional<BigFloat> twoPiRecip;
  std::optional<BigFloat> threeRecip;
  std::optional<BigFloat> eCache;
  // 1/k! for k = 0, 1, ... down to the last one that still shows at invFactorialCutoff bits.
  std::vector<BigFloat> inverseFactorialCache;
  int invFactorialCutoff = 0;
  // 1/(2k + 1) for the inverse tangent series.
  std::vector<BigFloat> reciprocals;
  std::optional<BigFloat> ln2cache;
  std::optional<BigFloat> log2ecache;
  std::optional<BigFloat> log10recip;
  std::optional<BigFloat> pow10cache;
  std::optional<BigFloat> firstAGMcache;
  std::optional<BigFloat> logNewtonConstant;
};

}  // namespace gh
