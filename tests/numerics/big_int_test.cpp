/*
 * Checks BigInt and PrecisionSpec in two ways: against literals worked out by hand for the edge
 * cases, and against GMP on seeded operands from the oracle helpers. In the GMP tests the operands
 * are converted to mpz_class, the exact result is computed there, and Wrapped cuts it to the width
 * where an operation can overflow. Expected texts are a sign and a magnitude, so "-80000000" means
 * minus 2^31 and not a two's complement pattern. Each Operands object has a fixed seed of its own,
 * so adding a draw to one test leaves the operands of the others alone.
 */
#include "numerics/big_int.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "oracle.h"

namespace gh {
namespace {

using oracle::FromMpz;
using oracle::ToMpz;
using oracle::Wrapped;
using Base = PrecisionSpec::BaseType;

// The digits may have blanks between them, so that cases can be written in 32-bit words of eight
// hex digits.
BigInt Hex(std::string_view digits, int bits) { return BigInt(digits, PrecisionSpec(bits), 16); }

// Takes its argument by value, so the caller's number keeps its sign and a const can be built from
// the result.
BigInt Negated(BigInt x) {
  x.Negate();
  return x;
}

TEST(PrecisionSpecTest, CountsBitsInEachBase) {
  struct Case {
    PrecisionSpec spec;
    int bits;
  };
  // Three decimal digits need 10 bits, because 999 lies below 2^10 = 1024. The last row uses 42 as
  // the base and expects the same 10 bits as DEC.
  const Case cases[] = {{{64, Base::BIN}, 64},   {{5, Base::OCT}, 15},     {{3, Base::DEC}, 10},
                        {{2, Base::HEX}, 8},     {{8, Base::BYTES}, 64},   {{2, Base::WORDS}, 32},
                        {{3, Base::DWORDS}, 96}, {{2, Base::QWORDS}, 128}, {{3, static_cast<Base>(42)}, 10}};
  for (const Case& c : cases) EXPECT_EQ(c.spec.NumBits(), c.bits) << c.spec.prec;
}

TEST(PrecisionSpecTest, EqualBitCountsAreEqualAndHashAlike) {
  const PrecisionSpec bytes(8, Base::BYTES);
  const PrecisionSpec bits(64, Base::BIN);
  EXPECT_TRUE(bytes == bits);
  // Specs that compare equal must hash alike, or a hashed container would hold 8 bytes and 64 bits
  // as two keys.
  EXPECT_EQ(bytes.GetHashCode(), bits.GetHashCode());
  EXPECT_FALSE(bytes == PrecisionSpec(65));
}

TEST(BigIntTest, BuildsSignAndMagnitudeFromMachineIntegers) {
  struct Case {
    BigInt value;
    const char* hex;
  };
  // The magnitude of INT64_MIN, 2^63, has no positive int64_t, so it must be formed without a
  // signed negation. At 32 bits 2^32 + 1 loses its high word and leaves 1. A precision of 1 bit
  // still holds 7, because storage comes in whole 32-bit words.
  const Case cases[] = {
      {BigInt(int64_t{-1}, PrecisionSpec(64)), "-1"},
      {BigInt(INT64_MIN, PrecisionSpec(64)), "-80000000 00000000"},
      {BigInt(INT32_MIN, PrecisionSpec(32)), "-80000000"},
      {BigInt((uint64_t{1} << 32) + 1, PrecisionSpec(32)), "1"},
      {BigInt(UINT64_MAX, PrecisionSpec(96)), "FFFFFFFF FFFFFFFF"},
      {BigInt(7u, PrecisionSpec(1)), "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(16), c.hex);
}

TEST(BigIntTest, ConvertsBackToMachineIntegers) {
  const PrecisionSpec p64(64);
  EXPECT_EQ(static_cast<int32_t>(BigInt(-5, p64)), -5);
  // INT32_MIN must survive although its magnitude, 0x80000000, consists of just the bit that the
  // next case drops.
  EXPECT_EQ(static_cast<int32_t>(BigInt(INT32_MIN, p64)), INT32_MIN);
  EXPECT_EQ(static_cast<int32_t>(BigInt(0x80000005u, p64)), 5);  // the top bit of the word is not a sign
  EXPECT_EQ(static_cast<uint32_t>(BigInt(-1, p64)), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<int64_t>(BigInt(INT64_MIN, p64)), INT64_MIN);
  // A number one word wide has no second word to read. The missing word counts as zero, and the
  // sign is applied to the full 64 bits, which gives -3 and not 0xFFFFFFFD.
  EXPECT_EQ(static_cast<int64_t>(BigInt(int64_t{-3}, PrecisionSpec(32))), -3);
  EXPECT_EQ(static_cast<int64_t>(Hex("1 00000002", 96)), (int64_t{1} << 32) + 2);
  EXPECT_EQ(static_cast<uint64_t>(BigInt(int64_t{-1}, p64)), UINT64_MAX);
  EXPECT_EQ(static_cast<uint64_t>(BigInt(UINT64_MAX, PrecisionSpec(32))), 0xFFFFFFFFu);
}

TEST(BigIntTest, RejectsPrecisionsBelowOneBitAndBasesOutsideTwoToSixteen) {
  EXPECT_THROW(BigInt(PrecisionSpec(0)), std::invalid_argument);
  EXPECT_THROW(BigInt(PrecisionSpec(-3, Base::BYTES)), std::invalid_argument);
  EXPECT_THROW(BigInt("10", PrecisionSpec(32), 1), std::invalid_argument);
  EXPECT_THROW(BigInt("10", PrecisionSpec(32), 17), std::invalid_argument);
  const BigInt x(5, PrecisionSpec(32));
  EXPECT_THROW(x.ToString(0), std::invalid_argument);
  EXPECT_THROW(x.ToString(1), std::invalid_argument);
  EXPECT_THROW(x.ToString(17), std::invalid_argument);
}

TEST(BigIntTest, ZeroDivisorsAreErrorsExceptInTheMantissaDivision) {
  const PrecisionSpec p(64);
  BigInt x(7, p);
  const BigInt zero(p);
  EXPECT_THROW(x.Div(zero), std::domain_error);
  EXPECT_THROW(x.Mod(zero), std::domain_error);
  EXPECT_THROW(BigInt::Div(x, 0u), std::domain_error);
  BigInt div(p), mod(p);
  EXPECT_THROW(BigInt::DivMod(x, 0u, div, mod), std::domain_error);
  // DivAndShift reports a zero divisor by returning -1 instead of throwing. The 7 checked below
  // shows that neither it nor the calls that threw changed x.
  EXPECT_EQ(x.DivAndShift(zero), -1);
  EXPECT_EQ(x.ToString(), "7");
}

// Sign-and-magnitude results: the magnitude wraps at the width and the sign is that of the exact result.
TEST(BigIntTest, ArithmeticMatchesGmpAcrossWidths) {
  oracle::Operands operands(11);
  for (const int bits : {32, 64, 96, 160, 1024, 4000}) {
    // Storage is in whole words, so results wrap at the next multiple of 32. The widths listed are
    // such multiples already, but one of 100 would wrap at 128.
    const int width = 32 * ((bits + 31) / 32);
    for (int i = 0; i < 60; ++i) {
      const BigInt a = operands.Integer(bits);
      const BigInt b = operands.Integer(bits);
      const mpz_class za = ToMpz(a), zb = ToMpz(b);
      SCOPED_TRACE(a.ToString(16) + " , " + b.ToString(16));
      EXPECT_EQ(ToMpz(a + b), Wrapped(za + zb, width));
      EXPECT_EQ(ToMpz(a - b), Wrapped(za - zb, width));
      EXPECT_EQ(ToMpz(a * b), Wrapped(za * zb, width));
      // Division by zero throws, and the operands include zeros, so these pairs are left out.
      if (!b.IsZero()) {
        mpz_class q, r;
        // The tdiv form rounds the quotient toward zero and gives the remainder the dividend's
        // sign, which is the rule BigInt follows. The results need no Wrapped, since neither can
        // exceed the larger operand in magnitude.
        mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), za.get_mpz_t(), zb.get_mpz_t());
        EXPECT_EQ(ToMpz(a / b), q);
        EXPECT_EQ(ToMpz(a % b), r);
      }
      EXPECT_EQ(a < b, za < zb);
      EXPECT_EQ(a > b, za > zb);
      EXPECT_EQ(a == b, za == zb);

      // Add and Sub report the carry out of the top when they add magnitudes.
      BigInt sum(a);
      const bool sameSigns = a.Sign() == b.Sign();
      const uint32_t carry = sum.Add(b);
      // With unlike signs the magnitudes are subtracted and nothing can carry out. With like signs
      // at 32 bits, FFFFFFFF + 1 reaches 2^32 and must report 1.
      EXPECT_EQ(carry, sameSigns && abs(za) + abs(zb) >= (mpz_class(1) << width) ? 1u : 0u);
    }
  }
}

TEST(BigIntTest, BitOperationsWorkOnMagnitudes) {
  oracle::Operands operands(12);
  for (int i = 0; i < 40; ++i) {
    const BigInt a = operands.Integer(128);
    const BigInt b = operands.Integer(128);
    // GMP treats negative numbers as two's complement in its bit operations, so the signs are
    // removed before the expected values are formed.
    const mpz_class ma = abs(ToMpz(a)), mb = abs(ToMpz(b));
    EXPECT_EQ(abs(ToMpz(a & b)), ma & mb);
    EXPECT_EQ(abs(ToMpz(a | b)), ma | mb);
    EXPECT_EQ(abs(ToMpz(a ^ b)), ma ^ mb);
    // The sign flag goes through the same operation as the magnitude bits. It is kept even when
    // the magnitude comes out zero: -8 & -7 has magnitude 0 and its sign still set.
    const bool bothNegative = a.Sign() && b.Sign(), eitherNegative = a.Sign() || b.Sign();
    EXPECT_EQ((a & b).Sign(), bothNegative);
    EXPECT_EQ((a | b).Sign(), eitherNegative);
    EXPECT_EQ((a ^ b).Sign(), a.Sign() != b.Sign());
    BigInt complement(a);
    complement.Complement();
    // An exclusive or with 2^128 - 1 flips exactly 128 bits, while GMP's own complement would give
    // a negative number.
    EXPECT_EQ(abs(ToMpz(complement)), ma ^ ((mpz_class(1) << 128) - 1));
    EXPECT_EQ(complement.Sign(), a.Sign());
    // Shifts run past the width of 128 on purpose, since a shift by more than all the bits has to
    // leave zero.
    const int shift = operands.Between(0, 140);
    EXPECT_EQ(abs(ToMpz(a << shift)), Wrapped(ma << shift, 128));
    EXPECT_EQ(abs(ToMpz(a >> shift)), ma >> shift);
  }
}

TEST(BigIntTest, SingleBitsAndTheirEdges) {
  BigInt x = Hex("F0000000 0000000F 000000FF", 96);
  // GetBitFromTop counts from the highest bit down, while SetBit and ClearBit count from the
  // lowest bit up. Positions outside the 96 bits read as 0.
  EXPECT_EQ(x.GetBitFromTop(0), 1u);
  EXPECT_EQ(x.GetBitFromTop(4), 0u);
  EXPECT_EQ(x.GetBitFromTop(95), 1u);
  EXPECT_EQ(x.GetBitFromTop(96), 0u);
  EXPECT_EQ(x.GetBitFromTop(-1), 0u);
  EXPECT_EQ(x.GetTopBit(), 1u);
  x.ZeroBits(4);
  EXPECT_EQ(x.ToString(16), "F0000000 0000000F 000000F0");
  // Clearing the two highest bits turns the leading F (1111) into 3 (0011).
  x.ZeroBitsHigh(2);
  EXPECT_EQ(x.ToString(16), "30000000 0000000F 000000F0");
  // Bit 95 is the top bit and turns the leading 3 into B. Bit 32 is the lowest bit of the middle
  // word and turns its F into E.
  x.SetBit(95);
  x.ClearBit(32);
  x.SetBit(96);  // beyond the width: ignored
  EXPECT_EQ(x.ToString(16), "B0000000 0000000E 000000F0");
  x.ZeroBits(1000);
  EXPECT_TRUE(x.IsZero());

  BigInt top = Hex("80000000 00000000", 64);
  EXPECT_TRUE(top.IsTopBitOnlyBit());
  top.SetBit(0);
  EXPECT_FALSE(top.IsTopBitOnlyBit());

  BigInt small = Hex("3", 64);
  // The highest set bit of 3 is bit 1, and moving it to bit 63 takes a shift of 62, which is the
  // value returned. Zero has no bit to move, so it must return 0 and stay as it is.
  EXPECT_EQ(small.Normalise(), 62);
  EXPECT_EQ(small.ToString(16), "C0000000 00000000");
  BigInt zero(PrecisionSpec(64));
  EXPECT_EQ(zero.Normalise(), 0);

  // GetMSB gives the index of the highest set bit counted from 0, so zero needs the separate
  // answer -1.
  EXPECT_EQ(BigInt::GetMSB(0u), -1);
  EXPECT_EQ(BigInt::GetMSB(0x00010000u), 16);
  EXPECT_EQ(BigInt::GetMSB(uint64_t{1} << 40), 40);
  EXPECT_EQ(BigInt::GetMSB(Hex("1 00000000 00000000", 96)), 64);
}

TEST(BigIntTest, RoundingClearsLowBitsAndCarriesHalfUp) {
  BigInt x = Hex("18", 64);
  EXPECT_FALSE(x.Round(4));
  EXPECT_EQ(x.ToString(16), "80000000 00000020");
  // The four bits cleared hold 7, less than half of 16, so nothing is carried and 0x17 becomes
  // 0x10.
  BigInt down = Hex("17", 64);
  EXPECT_FALSE(down.Round(4));
  EXPECT_EQ(down.ToString(16), "10");
  // The carry runs through all the set bits and out of the top, making 2^64. True reports this,
  // and the number keeps half of it, 80000000 00000000, so a caller that tracks an exponent has to
  // raise it by one.
  BigInt full = Hex("FFFFFFFF FFFFFFF8", 64);
  EXPECT_TRUE(full.Round(4));
  EXPECT_EQ(full.ToString(16), "80000000 00000000");
}

TEST(BigIntTest, AssignHighRoundsIntoNarrowerAndClearsTheRestOfWider) {
  BigInt narrow(PrecisionSpec(64));
  // AssignHigh lines the numbers up at their top words. The word cut off decides the rounding:
  // 7FFFFFFF is just below half and is dropped, while 80000000 is exactly half and adds one to the
  // last place.
  EXPECT_FALSE(narrow.AssignHigh(Hex("80000000 00000001 7FFFFFFF", 96)));
  EXPECT_EQ(narrow.ToString(16), "80000000 00000001");
  EXPECT_FALSE(narrow.AssignHigh(Hex("80000000 00000001 80000000", 96)));
  EXPECT_EQ(narrow.ToString(16), "80000000 00000002");
  EXPECT_TRUE(narrow.AssignHigh(Hex("FFFFFFFF FFFFFFFF 80000000", 96)));
  EXPECT_EQ(narrow.ToString(16), "80000000 00000000");

  // The old value fills all four words, so any low word that AssignHigh failed to clear would show
  // in the text.
  BigInt wide = Hex("12345678 9ABCDEF0 11111111 22222222", 128);
  EXPECT_FALSE(wide.AssignHigh(Negated(Hex("C0000000 00000001", 64))));
  EXPECT_EQ(wide.ToString(16), "-C0000000 00000001 00000000 00000000");

  BigInt copy(PrecisionSpec(128));
  // Assign lines the numbers up at their low words, unlike AssignHigh: a narrower source keeps its
  // value, and a wider one loses its top words.
  copy.Assign(Hex("5 00000006", 64));
  EXPECT_EQ(copy.ToString(16), "5 00000006");
  copy.Assign(Hex("1 00000002 00000003 00000004 00000005", 160));
  EXPECT_EQ(copy.ToString(16), "2 00000003 00000004 00000005");
}

TEST(BigIntTest, HighHalfProductFallsShortByAtMostAFewUnits) {
  oracle::Operands operands(13);
  for (const int bits : {32, 64, 256, 2048}) {
    const int words = bits / 32;
    for (int i = 0; i < 40; ++i) {
      BigInt a = operands.Integer(bits);
      const BigInt b = operands.Integer(bits);
      const mpz_class exact = (abs(ToMpz(a)) * abs(ToMpz(b))) >> bits;
      BigInt hi(a);
      hi.MulHi(b);
      const mpz_class shortfall = exact - abs(ToMpz(hi));
      // MulHi may fall below the exact high half but must not exceed it. The slack allowed is one
      // unit of the last place per word, so 64 units at 2048 bits.
      EXPECT_GE(shortfall, 0);
      EXPECT_LE(shortfall, words);
      if (!a.IsZero()) {
        EXPECT_EQ(hi.Sign(), a.Sign() != b.Sign());
      }

      BigInt square(a);
      BigInt scratch{PrecisionSpec(bits)};
      square.SquareHiFast(scratch);
      const mpz_class exactSquare = (ToMpz(a) * ToMpz(a)) >> bits;
      // No abs is taken here, so a square that kept the sign of a negative operand would fail as
      // well.
      EXPECT_LE(exactSquare - ToMpz(square), words);
      EXPECT_GE(exactSquare - ToMpz(square), 0);
    }
  }
}

TEST(BigIntTest, MantissaDivisionShiftsWhenTheQuotientNeedsAnotherBit) {
  oracle::Operands operands(14);
  for (const int bits : {32, 96, 512, 8160}) {
    for (int i = 0; i < 20; ++i) {
      BigInt a = operands.Integer(bits, false);
      BigInt b = operands.Integer(bits, false);
      // Both operands need their top bit set, as normalised mantissas have. The quotient a *
      // 2^bits / b then lies between 2^(bits-1) and 2^(bits+1), so it is at most one bit too long.
      a.SetBit(bits - 1);
      b.SetBit(bits - 1);
      const mpz_class exact = (ToMpz(a) << bits) / ToMpz(b);
      // The extra bit appears when a >= b. At 32 bits, C0000000 / 80000000 gives 1.5 * 2^32, which
      // is halved to C0000000 with a return of 0. The operands swapped give AAAAAAAA, which fits
      // as it is, with a return of 1.
      const bool needsShift = exact >= (mpz_class(1) << bits);
      BigInt q(a);
      EXPECT_EQ(q.DivAndShift(b), needsShift ? 0 : 1);
      EXPECT_EQ(ToMpz(q), needsShift ? mpz_class(exact >> 1) : exact);
      EXPECT_EQ(q.GetTopBit(), 1u);
    }
  }
}

// Divisors for which the estimate from the top words is one and two too large, and the branches for a carry into
// the next quotient word and for a dividend too full to shift.
TEST(BigIntTest, LongDivisionCorrectsItsEstimate) {
  struct Case {
    const char* dividend;
    const char* divisor;
  };
  // In the third row the top words give 7FFFFFFF FFFFFFFF / 80000000 = FFFFFFFF, but the true
  // quotient is FFFFFFFE, so the estimate has to come down by one.
  const Case cases[] = {
      {"612e7696 a6cecc1b 78e51061", "bf6a6abd 1e2feb89"},
      {"678a5aa3 3b6fe507 8c5fe8f8", "81931926 fb695ffb"},
      {"7fffffff ffffffff 00000000", "80000000 ffffffff"},
      // Two too large once a normalising shift of three bits has set the divisor's top bit.
      {"11a752f6 102cf77f 43642324", "13878a08 9ef1d978"},
      // A top word at or above the divisor's gives a carry into a second quotient word.
      {"ffffffff 00000000 00000000", "80000000 00000000"},
      // A shift that would push the dividend's top bits out widens both by a word first.
      {"ffffffff ffffffff ffffffff", "00000001 00000000"},
      {"c0000000 00000000 00000001", "00000000 00000003"},
  };
  for (const Case& c : cases) {
    const BigInt u = Hex(c.dividend, 96), v = Hex(c.divisor, 96);
    const mpz_class zu = ToMpz(u), zv = ToMpz(v);
    // GMP's operators return unevaluated expressions, and the mpz_class around them makes a value
    // that can be compared and printed.
    EXPECT_EQ(ToMpz(u / v), mpz_class(zu / zv)) << c.dividend;
    EXPECT_EQ(ToMpz(u % v), mpz_class(zu % zv)) << c.dividend;
  }
}

TEST(BigIntTest, TruncatedDivisionAndTheSignsOfRemainders) {
  const PrecisionSpec p(32);
  const auto text = [](const BigInt& x) { return x.ToString(); };
  EXPECT_EQ(text(BigInt(7, p) / BigInt(2, p)), "3");
  EXPECT_EQ(text(BigInt(7, p) % BigInt(2, p)), "1");
  // The quotient is cut toward zero and the remainder makes up the rest: -7 = -3 * 2 - 1. With a
  // negative divisor, 7 = -3 * -2 + 1, so the remainder follows the dividend's sign.
  EXPECT_EQ(text(BigInt(-7, p) / BigInt(2, p)), "-3");
  EXPECT_EQ(text(BigInt(-7, p) % BigInt(2, p)), "-1");
  EXPECT_EQ(text(BigInt(7, p) % BigInt(-2, p)), "1");
  EXPECT_EQ(text(BigInt::Div(BigInt(-7, p), 2u)), "-3");
  BigInt div(p), mod(p);
  BigInt::DivMod(BigInt(-7, p), 2u, div, mod);
  EXPECT_EQ(text(div), "-3");
  EXPECT_EQ(text(mod), "-1");
  EXPECT_EQ(text(BigInt::Mul(BigInt(-7, p), 3u)), "-21");
}

TEST(BigIntTest, WrapsSilentlyAtTheWidth) {
  BigInt x(0xFFFFFFFFu, PrecisionSpec(32));
  // The sum is 2^32, one more than the word can hold. The word becomes zero and the returned carry
  // is the only trace of the overflow.
  EXPECT_EQ(x.Add(BigInt(1, PrecisionSpec(32))), 1u);
  EXPECT_TRUE(x.IsZero());
  BigInt product = Hex("80000000", 32);
  product.Mul(BigInt(2, PrecisionSpec(32)));
  EXPECT_TRUE(product.IsZero());
}

TEST(BigIntTest, StepsOfOneCrossZero) {
  const PrecisionSpec p(64);
  // Stepping below zero has to set the sign and grow the magnitude, while stepping up from -1 has
  // to shrink it.
  BigInt x(p);
  x.Decrement();
  EXPECT_EQ(x.ToString(), "-1");
  x.Increment();
  EXPECT_TRUE(x.IsZero());
  x.Increment();
  EXPECT_EQ(x.ToString(), "1");
  BigInt y(-5, p);
  EXPECT_EQ((++y).ToString(), "-4");
  EXPECT_EQ((--y).ToString(), "-5");
}

TEST(BigIntTest, FactorialsAndPowers) {
  const PrecisionSpec p(128);
  BigInt five(5, p);
  five.Factorial();
  EXPECT_EQ(five.ToString(), "120");
  BigInt huge(0x80000000u, p);  // read as a negative count
  huge.Factorial();
  EXPECT_EQ(huge.ToString(), "1");
  // A number with its sign set is left as it was, unlike the large positive count above, which
  // ends as 1.
  BigInt negative(-4, p);
  negative.Factorial();
  EXPECT_EQ(negative.ToString(), "-4");

  oracle::Operands operands(15);
  for (int i = 0; i < 20; ++i) {
    // Bases of up to 96 bits raised to as much as the 40th power go far beyond 128 bits, so most
    // of these results test the wrapping too.
    const BigInt base = operands.Integer(operands.Between(1, 3) * 32);
    const int power = operands.Between(1, 40);
    BigInt x = BigInt::CastToPrecision(base, p);
    x.Power(BigInt(power, PrecisionSpec(32)));
    mpz_class exact;
    mpz_pow_ui(exact.get_mpz_t(), ToMpz(base).get_mpz_t(), static_cast<unsigned long>(power));
    EXPECT_EQ(ToMpz(x), Wrapped(exact, 128)) << base.ToString() << "^" << power;
  }
  BigInt x(9, p);
  x.Power(BigInt(0, p));
  EXPECT_EQ(x.ToString(), "1");
  x = BigInt(9, p);
  // A negative power gives 1, the same as a power of zero.
  x.Power(BigInt(-2, p));
  EXPECT_EQ(x.ToString(), "1");
}

// 65536! has 65535 factors of two, so a width above that shows whether the cap holds.
TEST(BigIntTest, FactorialIsCappedAt65536) {
  const PrecisionSpec p(65536 + 256);
  // Without the cap, 70000! would have 69994 factors of two. All 65792 bits would then be zero and
  // differ from 65536!, which still has bits set above its 65535 zeros.
  BigInt capped(65536, p), beyond(70000, p);
  capped.Factorial();
  beyond.Factorial();
  EXPECT_TRUE(capped == beyond);
  mpz_class exact;
  mpz_fac_ui(exact.get_mpz_t(), 65536);
  EXPECT_EQ(ToMpz(capped), Wrapped(exact, 65536 + 256));
}

TEST(BigIntTest, OperandsMayBeTheNumberItselfOrOfAnotherWidth) {
  const PrecisionSpec p(64);
  BigInt x(-6, p);
  // Here the operand is the number being written, so a method that overwrote its words before it
  // had read them all would give wrong digits.
  x.Add(x);
  EXPECT_EQ(x.ToString(), "-12");
  x.Mul(x);
  EXPECT_EQ(x.ToString(), "144");
  x.Div(x);
  EXPECT_EQ(x.ToString(), "1");
  x = BigInt(9, p);
  x.Sub(x);
  EXPECT_TRUE(x.IsZero());
  x = BigInt(9, p);
  x.Mod(x);
  EXPECT_TRUE(x.IsZero());
  x = BigInt(3, p);
  x.Power(x);
  EXPECT_EQ(x.ToString(), "27");
  x = BigInt(5, p);
  // The destination comes first and is also the last operand.
  BigInt::AddFast(x, BigInt(2, p), x);
  EXPECT_EQ(x.ToString(), "7");

  // A wider operand is cut to this number's words; the static forms widen the narrower one instead.
  BigInt narrow(1, p);
  const BigInt wide = Hex("7 00000000 00000002", 96);
  // Only the low 64 bits of the wide operand, which hold 2, take part, and the 7 above them is
  // ignored.
  narrow.Add(wide);
  EXPECT_EQ(narrow.ToString(16), "3");
  EXPECT_EQ((BigInt(1, p) + wide).ToString(16), "7 00000000 00000003");
  EXPECT_TRUE(BigInt::LessThan(BigInt(1, p), wide));

  BigInt dest(PrecisionSpec(32));
  // SubFast gives the destination the width of the wider operand, so one of 32 bits grows to 96.
  // Taking 3 from the low word's 2 borrows through both lower words and turns the 7 into 6.
  BigInt::SubFast(dest, wide, BigInt(3, p));
  EXPECT_EQ(dest.ToString(16), "6 FFFFFFFF FFFFFFFF");
  EXPECT_EQ(dest.Precision().NumBits(), 96);
}

TEST(BigIntTest, ZerosOfEitherSignAreEqualAndPrintAsZero) {
  const PrecisionSpec p(64);
  BigInt negativeZero(p);
  // Negate sets the sign even on a zero magnitude. Comparison, hashing and printing therefore all
  // have to disregard the sign of a zero.
  negativeZero.Negate();
  const BigInt zero(p);
  EXPECT_TRUE(negativeZero == zero);
  EXPECT_FALSE(negativeZero < zero);
  EXPECT_FALSE(zero > negativeZero);
  EXPECT_TRUE(negativeZero <= zero);
  EXPECT_EQ(negativeZero.ToString(), "0");
  EXPECT_EQ(negativeZero.GetHashCode(), zero.GetHashCode());
  BigInt minusOne(-1, p);
  minusOne.Increment();
  EXPECT_EQ(minusOne.ToString(), "0");
  EXPECT_TRUE(BigInt(-1, p) < negativeZero);
}

TEST(BigIntTest, WritesTextInBasesTwoToSixteen) {
  EXPECT_EQ(Hex("1000000000", 64).ToString(16), "10 00000000");
  EXPECT_EQ(BigInt(1234567, PrecisionSpec(32)).ToString(), "1234567");
  EXPECT_EQ(BigInt(PrecisionSpec(32)).ToString(7), "0");
  EXPECT_EQ(BigInt(-5, PrecisionSpec(32)).ToString(), "-5");
  EXPECT_EQ(BigInt(256, PrecisionSpec(32)).ToString(2), "1 00000000");

  oracle::Operands operands(16);
  for (int base = 2; base <= 16; ++base) {
    const BigInt x = operands.Integer(300);
    std::string digits = ToMpz(x).get_str(base);
    // GMP writes the digits above 9 in lower case, ToString in upper case.
    for (char& c : digits) c = static_cast<char>(std::toupper(c));
    if (base != 10) {
      // Groups of eight from the right.
      const size_t first = digits[0] == '-' ? 1 : 0;
      // Works from the right, so blanks already inserted do not move the positions still to come.
      // The bound leaves out a minus sign: "-1000000000" becomes "-10 00000000".
      for (size_t at = digits.size(); at > first + 8; at -= 8) digits.insert(at - 8, " ");
    }
    EXPECT_EQ(x.ToString(base), digits) << base;
  }
}

TEST(BigIntTest, ReadsTextDigitByDigit) {
  const PrecisionSpec p(64);
  struct Case {
    const char* text;
    int base;
    const char* value;
  };
  // Letters count by their value even in a smaller base, so "1A" in base 10 is 1 * 10 + 10 = 20.
  // Reading stops at a decimal point, passes over blanks and underscores, and ignores a minus
  // after the digits.
  const Case cases[] = {
      {"12.5", 10, "12"},           {"1A", 16, "26"}, {"-ff", 16, "-255"}, {" -5", 10, "-5"},     {"1A", 10, "20"},
      {"1_000 000", 10, "1000000"}, {"5-", 10, "5"},  {"", 10, "0"},       {"  +42  ", 10, "42"}, {"-1010", 2, "-10"},
  };
  for (const Case& c : cases) EXPECT_EQ(BigInt(c.text, p, c.base).ToString(), c.value) << c.text;

  // Without a precision, the text's own length is wide enough for its digits.
  const std::string digits = "123456789012345678901234567890123456789";
  // This value needs 127 bits, so a default of one machine word would cut it.
  EXPECT_EQ(BigInt(digits).ToString(), digits);
  EXPECT_EQ(BigInt("-" + digits).ToString(), "-" + digits);
  EXPECT_EQ(BigInt("9").ToString(), "9");
}

TEST(BigIntTest, KeepsTheLowWordsWhenChangingPrecision) {
  const BigInt wide = Negated(Hex("1 00000002 00000003", 96));
  EXPECT_EQ(BigInt(wide, PrecisionSpec(64)).ToString(16), "-2 00000003");
  EXPECT_EQ(BigInt(wide, PrecisionSpec(128)).ToString(16), "-1 00000002 00000003");
  // With true as the third argument the value is not copied: the result is zero with the sign of
  // the source, and it has the source's 96 bits although 32 were asked for.
  const BigInt shape(wide, PrecisionSpec(32), true);
  EXPECT_TRUE(shape.IsZero());
  EXPECT_TRUE(shape.Sign());
  EXPECT_EQ(shape.Precision().NumBits(), 96);

  BigInt padded = Hex("5", 64);
  // Pad puts zeros below the value, here 64 bits of them, and so multiplies it. Extend leaves the
  // low words in place, as the unchanged text after the cut to three words shows. The cut to two
  // words then drops the one that holds the 5.
  padded.Pad();
  EXPECT_EQ(padded.ToString(16), "5 00000000 00000000");
  padded.Extend();
  padded.SetNumDigits(3);
  EXPECT_EQ(padded.ToString(16), "5 00000000 00000000");
  padded.SetNumDigits(2);
  EXPECT_TRUE(padded.IsZero());
}

}  // namespace
}  // namespace gh
