// Multiplication and division of the big numbers at 128, 1024 and 8192 bits, each against GMP (integers) or MPFR
// (floats) on the same operands. The time shown is ours for a batch of operations; ns_per_op is ours for one, and
// ratio_to_gmp is our time over theirs.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <mpfr.h>

#include <chrono>
#include <random>
#include <string>

#include "numerics/big_float.h"
#include "numerics/big_int.h"

namespace {

using Clock = std::chrono::steady_clock;

// Enough repetitions per timing that the clock's own cost does not show.
int Repetitions(int bits) { return bits <= 1024 ? 256 : 8; }

std::string RandomHex(std::mt19937_64& random, int bits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex(static_cast<size_t>(bits / 4), '0');
  for (char& c : hex) c = kDigits[random() % 16];
  hex[0] = '8';  // the full width
  return hex;
}

// Times `ours` and `theirs` in turns and reports both.
template <typename Ours, typename Theirs>
void Compare(benchmark::State& state, Ours ours, Theirs theirs) {
  const int repetitions = Repetitions(static_cast<int>(state.range(0)));
  double ourSeconds = 0, theirSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < repetitions; ++i) ours();
    const auto middle = Clock::now();
    for (int i = 0; i < repetitions; ++i) theirs();
    const auto end = Clock::now();
    const double mine = std::chrono::duration<double>(middle - start).count();
    ourSeconds += mine;
    theirSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(mine);
  }
  const double operations = static_cast<double>(state.iterations()) * repetitions;
  state.counters["ns_per_op"] = ourSeconds / operations * 1e9;
  state.counters["ratio_to_gmp"] = ourSeconds / theirSeconds;
}

struct Integers {
  using Value = gh::BigInt;
  explicit Integers(int bits)
      : a(Text(bits), gh::PrecisionSpec(bits), 16), b(Text(bits / 2), gh::PrecisionSpec(bits), 16), r(a) {
    mpz_inits(za, zb, zr, nullptr);
    mpz_set_str(za, a.ToString(16).c_str(), 16);
    mpz_set_str(zb, b.ToString(16).c_str(), 16);
  }
  ~Integers() { mpz_clears(za, zb, zr, nullptr); }
  static std::string Text(int bits) {
    static std::mt19937_64 random(7);
    return RandomHex(random, bits);
  }
  gh::BigInt a, b, r;
  mpz_t za, zb, zr;
};

struct Floats {
  using Value = gh::BigFloat;
  explicit Floats(int bits)
      : precision(bits),
        a(gh::BigInt(Integers::Text(bits), precision, 16), precision),
        b(gh::BigInt(Integers::Text(bits), precision, 16), precision),
        r(a) {
    b.MulPow2(-17);
    mpfr_inits2(bits, fa, fb, fr, nullptr);
    mpfr_set_str(fa, a.ToString().c_str(), 10, MPFR_RNDN);
    mpfr_set_str(fb, b.ToString().c_str(), 10, MPFR_RNDN);
  }
  ~Floats() { mpfr_clears(fa, fb, fr, nullptr); }
  gh::PrecisionSpec precision;
  gh::BigFloat a, b, r;
  mpfr_t fa, fb, fr;
};

// Our in-place operation on a copy of a, with b, against theirs on the same numbers.
template <typename Numbers>
void Measure(benchmark::State& state, void (Numbers::Value::*ours)(const typename Numbers::Value&),
             void (*theirs)(Numbers&)) {
  Numbers n(static_cast<int>(state.range(0)));
  Compare(
      state,
      [&] {
        n.r.Assign(n.a);
        (n.r.*ours)(n.b);
        benchmark::DoNotOptimize(n.r);
      },
      [&] { theirs(n); });
}

void IntegerMultiply(benchmark::State& state) {
  Measure<Integers>(state, &gh::BigInt::Mul, [](Integers& n) { mpz_mul(n.zr, n.za, n.zb); });
}

void IntegerDivide(benchmark::State& state) {
  Measure<Integers>(state, &gh::BigInt::Div, [](Integers& n) { mpz_tdiv_q(n.zr, n.za, n.zb); });
}

void FloatMultiply(benchmark::State& state) {
  Measure<Floats>(state, &gh::BigFloat::Mul, [](Floats& n) { mpfr_mul(n.fr, n.fa, n.fb, MPFR_RNDZ); });
}

void FloatDivide(benchmark::State& state) {
  Measure<Floats>(state, &gh::BigFloat::Div, [](Floats& n) { mpfr_div(n.fr, n.fa, n.fb, MPFR_RNDZ); });
}

BENCHMARK(IntegerMultiply)->Arg(128)->Arg(1024)->Arg(8192)->UseManualTime();
BENCHMARK(IntegerDivide)->Arg(128)->Arg(1024)->Arg(8192)->UseManualTime();
BENCHMARK(FloatMultiply)->Arg(128)->Arg(1024)->Arg(8192)->UseManualTime();
BENCHMARK(FloatDivide)->Arg(128)->Arg(1024)->Arg(8192)->UseManualTime();

}  // namespace
