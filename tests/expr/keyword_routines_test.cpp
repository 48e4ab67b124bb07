#include "expr/fktint.h"
#include "keyword_routines.h"

#include <array>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Totients by a sieve, a way of computing them independent of factorising each number.
constexpr int TotientLimit = 10000;
std::array<int, TotientLimit + 1> SievedTotients() {
    std::array<int, TotientLimit + 1> phi{};
    std::iota(phi.begin(), phi.end(), 0);
    for (int p = 2; p <= TotientLimit; ++p) {
        if (phi[p] != p) continue; // not a prime
        for (int m = p; m <= TotientLimit; m += p)
            phi[m] -= phi[m] / p;
    }
    return phi;
}

// The count itself, one common-divisor test per number below n.
int CountedTotient(int n) {
    int count = 0;
    int i = 1;
    do {
        if (std::gcd(i, n) == 1) ++count;
        ++i;
    } while (i < n);
    return count;
}

TEST(EulerPhi, CountsTheCoprimesOfEveryWholeNumberInRange) {
    TEvaluator evaluator;
    const auto sieved = SievedTotients();
    for (int n = 1; n <= TotientLimit; ++n) {
        evaluator.State.EvalStatus = esOk;
        ASSERT_EQ(EulerPhi(n, evaluator.State), sieved[n]) << n;
        ASSERT_EQ(evaluator.State.EvalStatus, esOk) << n;
    }
    for (const int n : {1, 2, 12, 97, 360, 1024, 9973, 9999, 10000}) {
        EXPECT_EQ(EulerPhi(n, evaluator.State), CountedTotient(n)) << n;
    }
}

} // namespace
