// Conversions between our numbers and the GMP and MPFR numbers that check them, and seeded operands.
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

#include <cstdint>
#include <random>
#include <string>

#include "numerics/big_float.h"
#include "numerics/big_int.h"

namespace gh::oracle {

mpz_class ToMpz(const BigInt& x);
BigInt FromMpz(const mpz_class& z, PrecisionSpec precision);
// What a sign-and-magnitude integer of `bits` bits holds for the exact value z: the magnitude wraps, the sign stays.
mpz_class Wrapped(const mpz_class& z, int bits);

// An MPFR number that frees itself.
class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t bits) { mpfr_init2(value_, bits); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  ~Mpfr() { mpfr_clear(value_); }
  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

 private:
  mpfr_t value_;
};

// Exact, at the float's own width.
void ToMpfr(const BigFloat& x, Mpfr& out);
// The MPFR value rounded toward zero to `precision`.
BigFloat FromMpfr(const Mpfr& x, PrecisionSpec precision);
// |got - want| in units of the last place of `want` at `bits` bits (infinite when only one of them is special).
double UlpDistance(const BigFloat& got, const Mpfr& want, int bits);
// |got - want| in units of 2^-bits.
double AbsoluteDistance(const BigFloat& got, const Mpfr& want, int bits);

// Operands with long runs of zero and one bits, which reach the rare carries and division corrections.
class Operands {
 public:
  explicit Operands(uint64_t seed) : random_(seed) {}
  BigInt Integer(int bits, bool allowNegative = true);
  BigFloat Float(int bits, int minExponent, int maxExponent);
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  uint32_t Word();
  std::mt19937_64 random_;
};

}  // namespace gh::oracle
