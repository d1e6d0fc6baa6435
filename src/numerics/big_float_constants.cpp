// The constants behind the big-float functions, computed with guard bits on first use and cached.
#include <cmath>

#include "numerics/big_float.h"
#include "numerics/big_float_shared.h"

namespace gh {

namespace {

// An iteration whose step has stopped shrinking has reached the noise of its working precision.
bool Shrinks(const BigFloat& step, const std::optional<BigFloat>& previous) {
  // A zero step ends the iteration even on the first pass, where there is no previous step to
  // compare. `previous` must already be a magnitude, since only the step's sign is removed here.
  if (step.IsZero()) return false;
  if (!previous) return true;
  BigFloat magnitude(step);
  magnitude.SetSign(false);
  return magnitude.LessThan(*previous);
}

std::optional<BigFloat> Magnitude(const BigFloat& x) {
  BigFloat magnitude(x);
  magnitude.SetSign(false);
  return magnitude;
}

PrecisionSpec Bits(int bits) { return PrecisionSpec(bits); }

}  // namespace

// Multiplies in the factor for each set bit of the count: for 5 (binary 101) it takes base and
// base^4. A count of zero or less gives 1.
BigFloat BigFloat::PowerBySquaring(const BigFloat& base, int64_t count) {
  BigFloat result(1, base.Precision());
  BigFloat factor(base);
  while (count > 0) {
    if ((count & 1) != 0) result.Mul(factor);
    count >>= 1;
    // Skipped after the last bit, whose next square would not be used. Squaring in place works
    // because Mul copies an operand that is the number itself.
    if (count > 0) factor.Mul(factor);
  }
  return result;
}

BigFloat BigFloat::TenPow(int power, PrecisionSpec precision) {
  const BigFloat ten(10, precision);
  // Widened first, so that negating the most negative int does not overflow.
  const int64_t count = power;
  return count < 0 ? PowerBySquaring(ten.Reciprocal(), -count) : PowerBySquaring(ten, count);
}

// Gauss-Legendre iteration: a and b close in on their arithmetic-geometric mean while t collects
// the weighted squares of the changes in a, and pi is (a + b)^2 / (4t). Each round roughly doubles
// the right digits.
void BigFloat::CalculatePi(int numBits) {
  const PrecisionSpec work = Bits(numBits + 32);
  BigFloat a(1, work);
  BigFloat b(2, work);
  b.Sqrt();
  b.Halve();
  BigFloat t(1, work);
  t.MulPow2(-2);
  int c = 0;
  // Smallest gap between a and b worth another round: for 256 bits the exponent limit is 8 - 288 =
  // -280, just above the noise of the 288-bit working width.
  const int64_t last = (numBits >> 5) - (int64_t{numBits} + 32);
  std::optional<BigFloat> previous;
  while (true) {
    // Keeps the old a, which both the geometric mean and the change in a need after a itself has
    // moved on.
    BigFloat y(a);
    a.Add(b);
    a.Halve();
    b.Mul(y);
    b.Sqrt();
    y.Sub(a);
    y.Mul(y);
    y.MulPow2(c);
    t.Sub(y);
    y = a;
    y.Sub(b);
    ++c;
    if (!Shrinks(y, previous) || y.exponent.expValue < last) break;
    previous = Magnitude(y);
  }
  BigFloat pi(a);
  pi.Add(b);
  pi.Mul(pi);
  t.MulPow2(2);
  pi.Div(t);

  Shared& state = State();
  const PrecisionSpec target = Bits(numBits);
  // These values are stored together, so EnsurePi need only test `pi`. The halves and doubles
  // change just the exponent; the reciprocal is taken from the guarded value before rounding.
  state.pi.emplace(pi, target);
  state.piBy2.emplace(*state.pi);
  state.piBy2->MulPow2(-1);
  state.twoPi.emplace(*state.pi);
  state.twoPi->MulPow2(1);
  state.piRecip.emplace(pi.Reciprocal(), target);
  state.twoPiRecip.emplace(*state.piRecip);
  state.twoPiRecip->MulPow2(-1);
  state.threeRecip.emplace(BigFloat(3, work).Reciprocal(), target);
}

// e = (e^(2^-s))^(2^s) with s = sqrt(numBits): the series is short, and each squaring doubles the error, so the
// working precision carries s guard bits beyond the usual word.
void BigFloat::CalculateEOnly(int numBits) {
  // At 1024 bits s is 32, so x is 2^-32, each term gains over 32 bits on the last, and the working
  // width is 1088.
  const int s = static_cast<int>(std::sqrt(static_cast<double>(numBits)));
  const PrecisionSpec work = Bits(numBits + 32 + s);
  const int64_t smallest = -(int64_t{numBits} + 32 + s);
  BigFloat x(1, work);
  x.MulPow2(-s);
  BigFloat sum(1, work);
  BigFloat factorial(1, work);
  BigFloat power(x);
  std::optional<BigFloat> previous;
  for (int i = 1;; ++i) {
    factorial.Mul(BigFloat(i, work));
    BigFloat term = factorial.Reciprocal();
    term.Mul(power);
    if (!Shrinks(term, previous) || term.exponent.expValue < smallest) break;
    sum.Add(term);
    power.Mul(x);
    previous = term;
  }
  for (int i = 0; i < s; ++i) sum.Mul(sum);
  State().eCache.emplace(sum, Bits(numBits));
}

void BigFloat::CalculateFactorials(int numBits) {
  const PrecisionSpec work = Bits(numBits + 1);
  const PrecisionSpec target = Bits(numBits);
  BigFloat factorial(1, work);
  BigFloat eSum(1, work);
  std::vector<BigFloat> list{BigFloat(1, target)};
  for (int i = 1;; ++i) {
    factorial.Mul(BigFloat(i, work));
    // Entry i of the list is 1/i!, and the list ends once i! reaches 2^(numBits + 1). At 32 bits
    // 13! has exponent 32 and stays, while 14! has 36 and stops, leaving 14 entries.
    if (factorial.exponent.expValue > numBits) break;
    const BigFloat inverse = factorial.Reciprocal();
    eSum.Add(inverse);
    list.emplace_back(inverse, target);
  }
  Shared& state = State();
  state.inverseFactorialCache = std::move(list);
  state.invFactorialCutoff = numBits;
  // The inverse factorials add up to e, so it comes at no extra cost. This replaces a cached e of
  // another width; GetE checks the width before using it.
  state.eCache.emplace(eSum, target);
}

void BigFloat::CalculateReciprocals(int numBits, int terms) {
  const PrecisionSpec work = Bits(numBits + 32);
  std::vector<BigFloat> list;
  list.reserve(static_cast<size_t>(terms));
  // Entry k is 1 / (2k + 1): 1, 1/3, 1/5 and so on, divided with a guard word and then rounded.
  for (int k = 0; k < terms; ++k) list.emplace_back(BigFloat(2 * k + 1, work).Reciprocal(), Bits(numBits));
  State().reciprocals = std::move(list);
}

// 1 / (1 - sum of 2^j (a_j^2 - b_j^2)) over the arithmetic-geometric mean of a0 and b0, which for a0 = 1 and a
// small b0 is ln(4 / b0) to within b0^2 of the result.
BigFloat BigFloat::R(const BigFloat& a0, const BigFloat& b0) {
  const PrecisionSpec precision = a0.Precision();
  const int64_t smallest = 8 - int64_t{a0.NumBits()};
  BigFloat a(a0, precision);
  BigFloat b(b0, precision);
  BigFloat sum(precision);
  std::optional<BigFloat> previous;
  // Starting at -1 gives the first pair the weight one half, and the weight doubles with each
  // later pair.
  for (int j = -1;; ++j) {
    BigFloat term(a);
    term.Mul(a);
    BigFloat bSquared(b);
    bSquared.Mul(b);
    term.Sub(bSquared);
    term.MulPow2(j);
    sum.Add(term);
    // Tested after the term is added, so the last small term still counts.
    if (!Shrinks(term, previous) || term.exponent.expValue < smallest) break;
    previous = Magnitude(term);
    BigFloat y(a);
    a.Add(b);
    a.Halve();
    b.Mul(y);
    b.Sqrt();
  }
  BigFloat one(1, precision);
  one.Sub(sum);
  return one.Reciprocal();
}

void BigFloat::CalculateLog2(int numBits) {
  const PrecisionSpec work = Bits(numBits + 1);
  const PrecisionSpec target = Bits(numBits);
  const BigFloat one(1, work);
  // 0.302 is slightly above log10(2), so b0 = 10^-k falls below 2^(-numBits/2) and its square, the
  // error of R, below the last bit. For 1024 bits k is 155 and b0 about 2^-515.
  const auto k = static_cast<int>(((numBits >> 1) + 2) * 0.302);
  const BigFloat b0 = TenPow(-k, work);
  const BigFloat r1 = R(one, b0);

  BigFloat halfB0(b0);
  halfB0.Halve();
  BigFloat ln2(r1);
  // R(one, b0) is ln(4 / b0) and halving b0 adds ln 2, so the difference is -ln 2 and the sign is
  // dropped.
  ln2.Sub(R(one, halfB0));
  ln2.SetSign(false);

  BigFloat newton(ln2);
  newton.Mul(BigFloat(3, work));
  newton.Halve();
  newton.Sub(one);

  // ln 10 = ln(10 / 16) + 4 ln 2, and ln(10 / 16) comes from the same series as ln 2.
  BigFloat scaledB0(b0);
  scaledB0.Mul(BigFloat(0.625, work));
  BigFloat ln10(r1);
  // Scaling b0 by 0.625 = 10/16 makes this difference ln 0.625 = -0.470; adding 4 ln 2 = 2.773
  // gives ln 10 = 2.303.
  ln10.Sub(R(one, scaledB0));
  BigFloat fourLn2(ln2);
  fourLn2.MulPow2(2);
  ln10.Add(fourLn2);

  Shared& state = State();
  state.pow10cache.emplace(b0, target);
  state.firstAGMcache.emplace(r1, target);
  state.logNewtonConstant.emplace(newton, target);
  state.log2ecache.emplace(ln2.Reciprocal(), target);
  state.log10recip.emplace(ln10.Reciprocal(), target);
  // EnsureLogConstants tests this entry alone, so the other five must be refreshed in the same
  // call.
  state.ln2cache.emplace(ln2, target);
}

BigFloat BigFloat::GetPi(PrecisionSpec precision) {
  // Built only to learn the width in whole words, which is what the cached value is compared with.
  const BigFloat shape(precision);
  const Shared& state = State();
  if (!state.pi || state.pi->NumBits() < shape.NumBits()) CalculatePi(shape.NumBits());
  return BigFloat(*state.pi, precision);
}

BigFloat BigFloat::GetE(PrecisionSpec precision) {
  const BigFloat shape(precision);
  const Shared& state = State();
  if (!state.eCache || state.eCache->NumBits() < shape.NumBits()) CalculateEOnly(shape.NumBits());
  return BigFloat(*state.eCache, precision);
}

void BigFloat::EnsurePi() const {
  const Shared& state = State();
  // Needs the exact width, unlike GetPi, which rounds a wider cached value down. Switching between
  // widths computes pi again.
  if (!state.pi || state.pi->NumBits() != NumBits()) CalculatePi(NumBits());
}

void BigFloat::EnsureFactorials(int numBits, bool exact) {
  const Shared& state = State();
  const int cutoff = state.invFactorialCutoff;
  if (state.inverseFactorialCache.empty() || (exact ? cutoff != numBits : cutoff < numBits)) {
    CalculateFactorials(numBits);
  }
}

void BigFloat::EnsureLogConstants() const {
  const Shared& state = State();
  if (!state.ln2cache || state.ln2cache->NumBits() < NumBits()) CalculateLog2(NumBits());
}

void BigFloat::EnsureReciprocals() const {
  const Shared& state = State();
  const int terms = NumBits() >> 2;
  // The empty test comes first because the next one reads entry 0. A longer list of the same width
  // is kept: 64 bits need 16 entries.
  if (state.reciprocals.empty() || state.reciprocals[0].NumBits() != NumBits() ||
      state.reciprocals.size() < static_cast<size_t>(terms)) {
    CalculateReciprocals(NumBits(), terms);
  }
}

}  // namespace gh
