// Square root, exponential, logarithms, powers, and the circular and hyperbolic functions with their inverses.
// Each works at its operand's own width; the series stop once a term no longer shows at that width.
#include <cmath>

#include "numerics/big_float.h"
#include "numerics/big_float_shared.h"

namespace gh {

using Special = BigFloat::SpecialValueType;

namespace {

// Computes elementary functions in place: the operand is replaced by its result, and special
// values are settled before any arithmetic. A few kernels carry the load: Exp's factorial series
// serves the hyperbolic functions, Log serves their inverses, Sin's series serves Cos and Tan, and
// ArctanMagnitude serves the inverse circular functions. Constants and series coefficients live in
// the state that all big floats share, so an Ensure call has to come before State() is read for
// them. Functions that are odd in x tend to work on the magnitude and put the sign back last.
bool IsInfinity(Special s) { return s == Special::INF_PLUS || s == Special::INF_MINUS; }

// Mul works in place, so the square is built in a copy and the operand stays as it was.
BigFloat Squared(const BigFloat& x) {
  BigFloat square(x);
  square.Mul(x);
  return square;
}

// The tolerance of the inverse functions at 1: 2^-(N - N/64).
BigFloat OnePlusTolerance(const BigFloat& like) {
  // The allowance grows with the width: 128 bits give 2^-126, 512 bits give 2^-504. Below 64 bits
  // the integer division yields 0 and the tolerance is 2^-N.
  const int bits = like.Precision().NumBits();
  BigFloat tolerance(1, like.Precision());
  tolerance.MulPow2(-(bits - bits / 64));
  tolerance.Add(BigFloat(1, like.Precision()));
  return tolerance;
}

}  // namespace

// ---- Roots, exponentials and logarithms

void BigFloat::Sqrt() {
  const Special special = SpecialValue();
  // Zero, plus infinity and NaN are their own roots and pass through unchanged; anything below
  // zero becomes NaN.
  if (special == Special::INF_MINUS || (special == Special::NONE && Sign())) {
    SetNaN();
    return;
  }
  if (special != Special::NONE) return;

  // Bring x into [1/2, 2) by an even power of two, taken back by half at the end.
  const int e = exponent.expValue;
  // For 8 = 2^3, e is odd, so even = 4 and the exponent becomes -1: the loop finds sqrt(0.5) =
  // 0.7071, and adding 4 / 2 to its exponent gives 2.828. Exponents of -1 and 0 are already in
  // range.
  int even = 0;
  if (e < -1 || e > 0) {
    even = e % 2 == 0 ? e : e + 1;
    exponent = e % 2 == 0 ? 0 : -1;
  }
  // x (1 - d/2) with d' = d^2 (d - 3) / 4 keeps x = sqrt(a) sqrt(1 + d) while d falls to nothing.
  const BigFloat one(1, Precision());
  const BigFloat three(3, Precision());
  BigFloat d(*this);
  d.Sub(one);
  const int64_t bits = NumBits();
  // With a = x at the start, d = a - 1 makes the invariant hold. Each pass roughly squares d, so
  // the correct bits about double: a = 0.5 goes from d = -0.5 to -0.219 while x goes from 0.5 to
  // 0.625. An operand of 1 starts with d = 0 and skips the loop. It ends once d lies a full width
  // below x.
  while (exponent.expValue != ExponentAdaptor::Max && !d.IsZero() &&
         int64_t{exponent.expValue} - d.exponent.expValue < bits) {
    BigFloat step(*this);
    step.Mul(d);
    step.Halve();
    Sub(step);
    BigFloat dMinusThree(d);
    dMinusThree.Sub(three);
    d.Mul(d);
    d.Mul(dMinusThree);
    d.MulPow2(-2);
  }
  exponent = exponent + even / 2;
}

void BigFloat::Exp() {
  switch (SpecialValue()) {
    case Special::ZERO:
      *this = BigFloat(1, Precision());
      return;
    case Special::INF_MINUS:
      SetZero();
      return;
    case Special::INF_PLUS:
    case Special::NaN:
      return;
    case Special::NONE:
      Exp(NumBits());
      return;
  }
}

// Evaluates at numBits, whatever the width of the operand, and assigns the outcome back. LogNewton
// uses this to keep its early steps cheap. It expects an ordinary number, as the overload without
// arguments handles the special values.
void BigFloat::Exp(int numBits) {
  EnsureFactorials(numBits, false);
  const PrecisionSpec precision(numBits);
  BigFloat x(*this, precision);
  // e^x = (e^(x / 2^c))^(2^c), with x / 2^c below 1/8.
  int64_t squarings = 0;
  // An exponent of -4 means a magnitude in [1/16, 1/8). For x = 1 the exponent is 0, so four
  // squarings follow and the series runs on 1/16. A smaller operand is left alone and needs no
  // squaring.
  if (x.exponent.expValue >= -3) {
    squarings = int64_t{x.exponent.expValue} + 4;
    x.exponent = -4;
  }
  const std::vector<BigFloat>& inverseFactorials = State().inverseFactorialCache;
  BigFloat sum(1, precision);
  BigFloat power(1, precision);
  for (size_t k = 1; k < inverseFactorials.size(); ++k) {
    power.Mul(x);
    BigFloat term(power);
    term.Mul(inverseFactorials[k]);
    // The sum stays close to 1 for such a small x, so a fixed bound serves as a relative one; the
    // 4 extra bits keep terms just under the last place. The factorial table's length also bounds
    // the loop.
    if (term.IsZero() || term.exponent.expValue < -int64_t{numBits} - 4) break;
    sum.Add(term);
  }
  // Once the exponent has saturated either way, further squarings change nothing that shows.
  for (int64_t i = 0; i < squarings; ++i) {
    if (sum.exponent.expValue == ExponentAdaptor::Max || sum.exponent.expValue == ExponentAdaptor::Min) break;
    sum.Mul(sum);
  }
  Assign(sum);
}

void BigFloat::Log() {
  const Special special = SpecialValue();
  if (special == Special::ZERO && !Sign()) {
    SetInfMinus();
    return;
  }
  // A zero that gets this far carries a minus sign, and it is treated like any negative number.
  if (special == Special::ZERO || special == Special::INF_MINUS || (special == Special::NONE && Sign())) {
    SetNaN();
    return;
  }
  if (special != Special::NONE) return;
  // Exactly 1 is answered here, since the AGM route would reach it as ln(1/2) + ln 2 and rounding
  // could leave a residue.
  if (exponent.expValue == 0 && mantissa.IsTopBitOnlyBit()) {
    SetZero();
    return;
  }
  // From 512 bits on the AGM takes over from Log2, whose work grows by one full multiplication for
  // each bit of the result.
  if (NumBits() >= 512) {
    LogAGM1();
    return;
  }
  EnsureLogConstants();
  Log2();
  Mul(*State().ln2cache);
}

// Bit by bit: squaring the mantissa until it reaches 2 shifts the next one bit of its logarithm into view.
void BigFloat::Log2() {
  const PrecisionSpec precision = Precision();
  const int bits = NumBits();
  // The exponent is the whole part of the logarithm, also for numbers below 1: 0.75 = 1.5 * 2^-1
  // gives -1 + 0.585. Only the mantissa y in [1, 2) is left to examine.
  BigFloat result(exponent.expValue, precision);
  BigFloat weight(1, precision);
  BigFloat y(*this);
  y.exponent = 0;
  int total = 0;
  while (total < bits) {
    int count = 0;
    // Squaring doubles log2(y), so the number of squarings needed to reach 2 is the distance to
    // the next one bit. For 1.5, one squaring gives 2.25 and adds 1/2; y becomes 1.125, and three
    // more reach 2.57 and add 1/16.
    while (y.exponent.expValue == 0 && total + count < bits) {
      y.Mul(y);
      ++count;
    }
    if (y.exponent.expValue == 0) break;  // no further one bit within the width
    weight.MulPow2(-count);
    result.Add(weight);
    // Resetting the exponent halves y, which removes the bit just added from its logarithm.
    y.exponent = 0;
    total += count;
  }
  *this = result;
}

// ln x = ln(m/2) + (e + 1) ln 2, and ln(m/2) = R(1, b0) - R(1, b0 m/2).
void BigFloat::LogAGM1() {
  EnsureLogConstants();
  const Shared& state = State();
  const PrecisionSpec precision = Precision();
  const int64_t e = exponent.expValue;
  BigFloat half(*this);
  // Replacing the exponent makes this m/2 in [1/2, 1), which is why e + 1 multiples of ln 2 are
  // added later. For 8 that is ln(1/2) + 4 ln 2 = 3 ln 2.
  half.exponent = -1;
  BigFloat b0(*state.pow10cache, precision);
  b0.Mul(half);
  // The cached value stands for R(1, b0), so a logarithm costs just one new call of R.
  BigFloat result(*state.firstAGMcache, precision);
  result.Sub(R(BigFloat(1, precision), b0));
  BigFloat powerOfTwo(*state.ln2cache, precision);
  powerOfTwo.Mul(BigFloat(e + 1, precision));
  result.Add(powerOfTwo);
  *this = result;
}

// Newton's iteration y <- y + m e^-y - 1 for ln m, with the exponentials at a precision that doubles as the
// corrections shrink. Log does not use it; it stands as a check on the other two methods.
void BigFloat::LogNewton() {
  if (IsSpecialValue() || Sign()) {
    Log();
    return;
  }
  EnsureLogConstants();
  const Shared& state = State();
  const PrecisionSpec precision = Precision();
  const int bits = NumBits();
  const int64_t e = exponent.expValue;
  BigFloat m(*this);
  m.exponent = 0;
  const BigFloat one(1, precision);
  const BigFloat ln2(*state.ln2cache, precision);
  // The first guess is the chord (m - 1) ln 2, which meets ln m at both m = 1 and m = 2, shifted
  // by a cached constant.
  BigFloat y(m);
  y.Sub(one);
  y.Mul(ln2);
  y.Add(BigFloat(*state.logNewtonConstant, precision));
  int numBits = 32;
  // The cap on steps guarantees an end even if rounding keeps the correction from settling.
  for (int step = 0; step < 4 * bits; ++step) {
    BigFloat correction(y);
    correction.SetSign(!y.Sign());
    correction.Exp(std::min(numBits, bits));
    correction.Mul(m);
    correction.Sub(one);
    // A small correction counts as converged only at full width; at a lower precision it merely
    // shows that this precision is used up.
    if (numBits >= bits && (correction.IsZero() || correction.exponent.expValue < 4 - bits)) break;
    y.Add(correction);
    // At 32 bits a correction below 2^-12 is enough to double the precision.
    if (correction.IsZero() || correction.exponent.expValue < 4 - numBits / 2) numBits = std::min(2 * numBits, bits);
  }
  BigFloat powerOfTwo(ln2);
  powerOfTwo.Mul(BigFloat(e, precision));
  y.Add(powerOfTwo);
  *this = y;
}

void BigFloat::Log10() {
  Log();
  // Infinity, NaN and the zero from log 1 need no change of base.
  if (IsSpecialValue()) return;
  EnsureLogConstants();
  Mul(*State().log10recip);
}

void BigFloat::Pow(int power) {
  // The wider type makes the negation valid for the smallest int, whose magnitude does not fit in
  // an int.
  int64_t count = power;
  if (count < 0) {
    *this = Reciprocal();
    count = -count;
  }
  *this = PowerBySquaring(*this, count);
}

// Computes e^(power ln x), so a negative base already becomes NaN in Log, even when the power is a
// whole number.
void BigFloat::Pow(const BigFloat& power) {
  // x.Pow(x): the logarithm would overwrite the exponent before it is used.
  if (&power == this) {
    Pow(BigFloat(power));
    return;
  }
  Log();
  Mul(power);
  Exp();
}

// ---- Circular functions

void BigFloat::Sin() {
  const Special special = SpecialValue();
  // The variable still holds the kind read before SetNaN, so the next test returns for infinity
  // too. Cos, Tan and others use the same pattern.
  if (IsInfinity(special)) SetNaN();
  if (special != Special::NONE) return;
  EnsurePi();
  EnsureFactorials(NumBits(), true);
  const Shared& state = State();
  const bool negative = Sign();
  SetSign(false);
  // Keeps only the fraction of a turn, leaving an angle between 0 and 2 pi.
  if (GreaterThan(*state.twoPi)) {
    Mul(*state.twoPiRecip);
    FPart();
    Mul(*state.twoPi);
  }
  bool resultNegative = negative;
  // sin(t) = -sin(t - pi). For 4 the angle becomes 0.858 and the result is negative; for -4 the
  // two signs cancel and give +0.757.
  if (GreaterThan(*state.pi)) {
    Sub(*state.pi);
    resultNegative = !negative;
  }
  if (GreaterThan(*state.piBy2)) {
    BigFloat mirrored(*state.pi);
    mirrored.Sub(*this);
    *this = mirrored;
  }
  // sin x from sin(x/3): the series converges faster on the smaller angle.
  Mul(*state.threeRecip);
  // A reduction can end at nothing, for instance when FPart finds a whole number of turns; it is
  // then stored as a proper zero.
  if (mantissa.IsZero()) {
    SetZero();
    return;
  }
  const std::vector<BigFloat>& inverseFactorials = state.inverseFactorialCache;
  const int64_t smallest = -int64_t{NumBits()};
  const BigFloat square = Squared(*this);
  BigFloat sum(*this);
  BigFloat power(*this);
  bool subtract = true;
  // Only odd powers occur in the sine series. The angle is not negative here, so each term starts
  // out positive and the flag alone decides its sign.
  for (size_t k = 3; k < inverseFactorials.size(); k += 2) {
    power.Mul(square);
    BigFloat term(power);
    term.Mul(inverseFactorials[k]);
    if (term.IsZero() || term.exponent.expValue < smallest) break;
    if (subtract) term.SetSign(true);
    subtract = !subtract;
    sum.Add(term);
  }
  // Undoes the division by three through sin(3a) = 3 sin(a) - 4 sin(a)^3.
  BigFloat cube(sum);
  cube.Mul(sum);
  cube.Mul(sum);
  cube.MulPow2(2);
  sum.Mul(BigFloat(3, Precision()));
  sum.Sub(cube);
  *this = sum;
  SetSign(resultNegative);
}

void BigFloat::Cos() {
  const Special special = SpecialValue();
  if (special == Special::ZERO) {
    *this = BigFloat(1, Precision());
    return;
  }
  if (IsInfinity(special)) SetNaN();
  if (special != Special::NONE) return;
  EnsurePi();
  // cos(x) = sin(x + pi/2). Zero was answered earlier, so it gives exactly 1 without the rounding
  // of pi.
  Add(*State().piBy2);
  Sin();
}

void BigFloat::Tan() {
  const Special special = SpecialValue();
  if (special == Special::ZERO) {
    SetZero();
    return;
  }
  if (IsInfinity(special)) SetNaN();
  if (special != Special::NONE) return;
  EnsurePi();
  const Shared& state = State();
  const bool negative = Sign();
  SetSign(false);
  if (GreaterThan(*state.pi)) {
    Mul(*state.piRecip);
    FPart();
    Mul(*state.pi);
  }
  // Brings the angle to between -pi/2 and pi/2, where the cosine is not negative, so the positive
  // root below has the right sign. For 2 the angle is -1.142, with sine -0.909, cosine 0.416 and
  // tangent -2.185.
  if (!LessThan(*state.piBy2)) Sub(*state.pi);
  BigFloat sine(*this);
  sine.Sin();
  BigFloat cosine(1, Precision());
  cosine.Sub(Squared(sine));
  // Rounding can lift the squared sine just above 1; without this the root of a tiny negative
  // number would be NaN.
  if (cosine.Sign()) cosine.SetZero();
  cosine.Sqrt();
  sine.Div(cosine);
  *this = sine;
  if (negative) SetSign(!Sign());
}

// Needs an operand that is not negative; the callers deal with signs. Above 1 it uses arctan(x) =
// pi/2 - arctan(1/x), so the series never starts from more than 1.
void BigFloat::ArctanMagnitude() {
  EnsurePi();
  EnsureReciprocals();
  const Shared& state = State();
  const BigFloat one(1, Precision());
  const bool inverted = GreaterThan(one);
  if (inverted) *this = Reciprocal();
  // Two halvings of the angle: tan(t/2) = x / (1 + sqrt(1 + x^2)).
  for (int i = 0; i < 2; ++i) {
    BigFloat denominator = Squared(*this);
    denominator.Add(one);
    denominator.Sqrt();
    denominator.Add(one);
    Div(denominator);
  }
  const int64_t smallest = -int64_t{NumBits()};
  const BigFloat square = Squared(*this);
  BigFloat sum(*this);
  BigFloat power(*this);
  for (size_t k = 1; k < state.reciprocals.size(); ++k) {
    power.Mul(square);
    power.SetSign(!power.Sign());
    BigFloat term(power);
    term.Mul(state.reciprocals[k]);
    if (term.IsZero() || term.exponent.expValue < smallest) break;
    sum.Add(term);
  }
  sum.MulPow2(2);
  if (inverted) {
    BigFloat complement(*state.piBy2);
    complement.Sub(sum);
    sum = complement;
  }
  *this = sum;
}

void BigFloat::Arctan() {
  const Special special = SpecialValue();
  if (special == Special::ZERO) {
    SetZero();
    return;
  }
  if (IsInfinity(special)) {
    EnsurePi();
    *this = *State().piBy2;
    SetSign(special == Special::INF_MINUS);
    return;
  }
  if (special == Special::NaN) return;
  const bool negative = Sign();
  SetSign(false);
  ArctanMagnitude();
  SetSign(negative);
}

// Replaces the operand by its magnitude and returns whether it was negative, so the caller has to
// restore the sign. No value means that the result is already in place: zero stays zero, and NaN
// covers infinities and magnitudes beyond the tolerance.
std::optional<bool> BigFloat::MagnitudeWithinOne() {
  const Special special = SpecialValue();
  if (IsInfinity(special)) SetNaN();
  if (special != Special::NONE) return std::nullopt;
  const bool negative = Sign();
  SetSign(false);
  if (GreaterThan(OnePlusTolerance(*this))) {
    SetNaN();
    return std::nullopt;
  }
  return negative;
}

void BigFloat::Arcsin() {
  const std::optional<bool> negative = MagnitudeWithinOne();
  // Tests whether a value is present, not whether the operand was negative.
  if (!negative) return;
  const BigFloat one(1, Precision());
  if (LessThan(one)) {
    // 2 arctan(x / (1 + sqrt(1 - x^2)))
    BigFloat denominator(one);
    denominator.Sub(Squared(*this));
    denominator.Sqrt();
    denominator.Add(one);
    Div(denominator);
    ArctanMagnitude();
    MulPow2(1);
  } else {
    // A magnitude of 1, or above it within the tolerance, counts as exactly 1.
    EnsurePi();
    *this = *State().piBy2;
  }
  SetSign(*negative);
}

void BigFloat::Arccos() {
  const Special special = SpecialValue();
  if (special == Special::ZERO) {
    EnsurePi();
    *this = *State().piBy2;
    return;
  }
  if (IsInfinity(special)) SetNaN();
  if (special != Special::NONE) return;
  // The sign has to stay on the operand, because 1 + x below depends on it; only the range tests
  // use the magnitude.
  const bool negative = Sign();
  BigFloat magnitude(*this);
  magnitude.SetSign(false);
  const BigFloat one(1, Precision());
  if (magnitude.GreaterThan(OnePlusTolerance(*this))) {
    SetNaN();
    return;
  }
  EnsurePi();
  if (magnitude.LessThan(one)) {
    // 2 arctan(sqrt(1 - x^2) / (1 + x))
    BigFloat ratio(one);
    ratio.Sub(Squared(*this));
    ratio.Sqrt();
    BigFloat denominator(one);
    denominator.Add(*this);
    ratio.Div(denominator);
    ratio.ArctanMagnitude();
    ratio.MulPow2(1);
    *this = ratio;
  } else if (negative) {
    *this = *State().pi;
  } else {
    SetZero();
  }
}

// ---- Hyperbolic functions

void BigFloat::Sinh() {
  // Zero, both infinities and NaN are their own hyperbolic sines.
  if (IsSpecialValue()) return;
  BigFloat grown(*this);
  grown.Exp();
  // The reciprocal supplies e^-x, which saves a second exponential.
  const BigFloat shrunk = grown.Reciprocal();
  grown.Sub(shrunk);
  grown.Halve();
  *this = grown;
}

void BigFloat::Cosh() {
  const Special special = SpecialValue();
  if (special == Special::ZERO) {
    *this = BigFloat(1, Precision());
    return;
  }
  if (special == Special::INF_MINUS) SetInfPlus();
  if (special != Special::NONE) return;
  BigFloat grown(*this);
  grown.Exp();
  const BigFloat shrunk = grown.Reciprocal();
  grown.Add(shrunk);
  grown.Halve();
  *this = grown;
}

void BigFloat::Tanh() {
  const Special special = SpecialValue();
  if (IsInfinity(special)) *this = BigFloat(special == Special::INF_MINUS ? -1 : 1, Precision());
  if (special != Special::NONE) return;
  // (e^2x - 1) / (e^2x + 1); past the largest exponential the quotient is 1.
  BigFloat y(*this);
  y.MulPow2(1);
  y.Exp();
  // Infinity over infinity would have no value. The opposite end needs no such test: when e^2x
  // vanishes, the quotient is -1 / 1.
  if (y.SpecialValue() == Special::INF_PLUS) {
    *this = BigFloat(1, Precision());
    return;
  }
  const BigFloat one(1, Precision());
  BigFloat denominator(y);
  denominator.Add(one);
  y.Sub(one);
  y.Div(denominator);
  *this = y;
}

void BigFloat::Arcsinh() {
  if (IsSpecialValue()) return;
  // ln(x + sqrt(x^2 + 1)) on the magnitude, which is odd in x: for a negative x the sum would cancel.
  const bool negative = Sign();
  SetSign(false);
  BigFloat sum = Squared(*this);
  sum.Add(BigFloat(1, Precision()));
  sum.Sqrt();
  sum.Add(*this);
  sum.Log();
  *this = sum;
  SetSign(negative);
}

void BigFloat::Arccosh() {
  const Special special = SpecialValue();
  if (special == Special::ZERO || special == Special::INF_MINUS) SetNaN();
  if (special != Special::NONE) return;
  const BigFloat one(1, Precision());
  // Catches ordinary negative numbers as well. Exactly 1 passes and ends as ln 1, which Log
  // answers with zero.
  if (LessThan(one)) {
    SetNaN();
    return;
  }
  BigFloat sum = Squared(*this);
  sum.Sub(one);
  sum.Sqrt();
  sum.Add(*this);
  sum.Log();
  *this = sum;
}

void BigFloat::Arctanh() {
  const std::optional<bool> negative = MagnitudeWithinOne();
  if (!negative) return;
  const BigFloat one(1, Precision());
  // Here the tolerance leads to infinity, with the sign of the operand; it also keeps 1 - x below
  // from being zero or negative.
  if (!LessThan(one)) {
    SetInfinity(*negative);
    return;
  }
  // ln((1 + x) / (1 - x)) / 2
  BigFloat ratio(one);
  ratio.Add(*this);
  BigFloat denominator(one);
  denominator.Sub(*this);
  ratio.Div(denominator);
  ratio.Log();
  ratio.Halve();
  *this = ratio;
  SetSign(*negative);
}

// ---- Static forms: they change their argument and return it.

namespace {

// The parameter type selects the member without arguments, since a name such as Exp also covers
// Exp(int) and the static form. The returned reference is the caller's own object.
BigFloat& Applied(BigFloat& x, void (BigFloat::*function)()) {
  (x.*function)();
  return x;
}

}  // namespace

BigFloat& BigFloat::Sqrt(BigFloat& x) { return Applied(x, &BigFloat::Sqrt); }
BigFloat& BigFloat::Exp(BigFloat& x) { return Applied(x, &BigFloat::Exp); }
BigFloat& BigFloat::Log(BigFloat& x) { return Applied(x, &BigFloat::Log); }
BigFloat& BigFloat::Log10(BigFloat& x) { return Applied(x, &BigFloat::Log10); }
BigFloat& BigFloat::Sin(BigFloat& x) { return Applied(x, &BigFloat::Sin); }
BigFloat& BigFloat::Cos(BigFloat& x) { return Applied(x, &BigFloat::Cos); }
BigFloat& BigFloat::Tan(BigFloat& x) { return Applied(x, &BigFloat::Tan); }
BigFloat& BigFloat::Arcsin(BigFloat& x) { return Applied(x, &BigFloat::Arcsin); }
BigFloat& BigFloat::Arccos(BigFloat& x) { return Applied(x, &BigFloat::Arccos); }
BigFloat& BigFloat::Arctan(BigFloat& x) { return Applied(x, &BigFloat::Arctan); }
BigFloat& BigFloat::Sinh(BigFloat& x) { return Applied(x, &BigFloat::Sinh); }
BigFloat& BigFloat::Cosh(BigFloat& x) { return Applied(x, &BigFloat::Cosh); }
BigFloat& BigFloat::Tanh(BigFloat& x) { return Applied(x, &BigFloat::Tanh); }
BigFloat& BigFloat::Arcsinh(BigFloat& x) { return Applied(x, &BigFloat::Arcsinh); }
BigFloat& BigFloat::Arccosh(BigFloat& x) { return Applied(x, &BigFloat::Arccosh); }
BigFloat& BigFloat::Arctanh(BigFloat& x) { return Applied(x, &BigFloat::Arctanh); }

BigFloat& BigFloat::Pow(BigFloat& x, int power) {
  x.Pow(power);
  return x;
}

// Passing the same object as base and power works, because the member form copies the power in
// that case.
BigFloat& BigFloat::Pow(BigFloat& x, const BigFloat& power) {
  x.Pow(power);
  return x;
}

}  // namespace gh
