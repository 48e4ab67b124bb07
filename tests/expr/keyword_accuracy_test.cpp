// The accuracy the README and vellorind-eval(1) give for the keywords that approximate, held
// at the worst points found when they were measured against 40-digit values: f, f' and f''
// as --analyse prints them, from the formula's jet.
#include "expr/fktint.h"
#include "expr/jet.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

namespace {

// The largest error allowed for one of f, f' and f''. The flag decides in the test whether error
// is taken as it stands or multiplied by the size of the exact value.
struct TBound {
    double error;
    bool absolute; // else relative to the exact value
};

// The allowance shrinks with the exact value: Rel(1e-5) on 1.55 permits 1.55e-5. For an exact
// value of 0 it would permit no error at all.
constexpr TBound Rel(double error) {
    return {error, false};
}

// The allowance is the same whatever the size of the value: Abs(1.8e-5) permits 1.8e-5 even where
// the exact value is only 0.0226.
constexpr TBound Abs(double error) {
    return {error, true};
}

// exact and bound are indexed by the order of the derivative, 0 for f to 2 for f'', and the test
// fills its results in the same order. The three must be kept in step.
struct TAccuracyCase {
    // A view is enough because the table gives string literals, which outlive the tests. A text
    // built at run time would need an owner that lives as long.
    std::string_view formula;
    double x;
    std::array<double, 3> exact; // f, f', f'' to 17 digits
    // Each order has its own bound, since f can be far less accurate than its derivatives: SI
    // allows 1e-5 for f but 1e-15 for f' and f''.
    std::array<TBound, 3> bound;
};

// Names a case by its formula and abscissa in the test output. GoogleTest looks it up through the
// namespace of TAccuracyCase, so the two belong together.
void PrintTo(const TAccuracyCase& c, std::ostream* os) {
    *os << c.formula << " at " << c.x;
}

class KeywordAccuracy : public testing::TestWithParam<TAccuracyCase> {};

TEST_P(KeywordAccuracy, StaysWithinTheDocumentedError) {
    // The evaluator is made anew for each case, so the cases do not depend on the order in which
    // they run.
    TEvaluator evaluator;
    const TAccuracyCase& c = GetParam();
    const TJetEvaluation jet = EvaluateFormulaJet(evaluator, c.formula, c.x);
    // This has to stop the case: after an error status the jet does not hold the values of the
    // formula, and three misleading differences would follow.
    ASSERT_EQ(jet.Status, esOk);
    // The size 3 is deduced from the list and drives the loop below. Adding the third derivative
    // here would read past exact and bound unless both grow as well.
    const std::array got = {jet.Jet.F, jet.Jet.D1, jet.Jet.D2};
    // The check inside does not stop at a failure, so one run reports each order that is out of
    // bounds.
    for (std::size_t k = 0; k < got.size(); ++k) {
        // If a result is NaN, the error is NaN too and the comparison below is false, so the case
        // fails and does not slip through.
        const double error = std::fabs(got[k] - c.exact[k]);
        // A scale of 1 leaves an absolute bound as it is. For f' of SI at 26.17 the scale is
        // 0.0329, so Rel(1e-15) permits 3.3e-17, nearly five steps between neighbouring doubles
        // there. Such bounds leave room for a few roundings and no more.
        const double scale = c.bound[k].absolute ? 1 : std::fabs(c.exact[k]);
        EXPECT_LE(error, c.bound[k].error * scale) << (k == 0   ? "f"
                                                       : k == 1 ? "f'"
                                                                : "f''")
                                                   << " = " << got[k] << ", exactly " << c.exact[k];
    }
}

// GAMMA and BETA carry their polynomial's error into f' = Gamma psi and f''; AI's and BI's f'
// (and GAMMALN's f'', DIGAMMA's f' and f'') are differences of a kernel; SI, CI, EI and
// GSUMME approximate f alone, their derivatives are the exact function's.
INSTANTIATE_TEST_SUITE_P(
    Approximations, KeywordAccuracy,
    testing::Values(
        TAccuracyCase{"GAMMA(X)",
                      -3.6066,
                      {0.24627569116192505, 0.079241832639485881, 2.6908243963330549},
                      {Rel(2.5e-7), Rel(2.5e-7), Rel(2.5e-7)}},
        TAccuracyCase{"BETA(X;2.5)",
                      1.2357,
                      {0.27799563520232168, -0.39555276278320189, 0.81577982708260954},
                      {Rel(5.6e-7), Rel(5.6e-7), Rel(5.6e-7)}},
        TAccuracyCase{"GAMMALN(X)",
                      15.097,
                      {25.450956408592775, 2.6810114196098241, 0.068480477955701394},
                      {Abs(2.2e-10), Rel(1.5e-14), Rel(1.3e-13)}},
        TAccuracyCase{"GAMMALN(X)",
                      -1.9999,
                      {8.5172854843245021, -9999.0769261733646, 1.0000000289494075e+8},
                      {Abs(3.3e-8), Rel(1.5e-14), Rel(1.3e-13)}},
        TAccuracyCase{"GAMMALN(X)",
                      -3.9999,
                      {6.0324371687356881, -9998.4935754561891, 1.000000030681183e+8},
                      {Abs(2.2e-3), Rel(1.5e-14), Rel(1.3e-13)}},
        TAccuracyCase{"DIGAMMA(X)",
                      1.4349,
                      {-0.026189379999065933, 0.99191125008495345, -0.92843604287098336},
                      {Rel(1e-13), Rel(1.3e-13), Rel(3e-11)}},
        TAccuracyCase{"DIGAMMA(X)",
                      9.7619,
                      {2.226393949223108, 0.10786474501091326, -0.01162360435300298},
                      {Rel(1e-13), Rel(1.3e-13), Rel(3e-11)}},
        TAccuracyCase{"BESSJ0(X)",
                      -7.9,
                      {0.19436184484127824, 0.2191793999217512, -0.16661761700308189},
                      {Abs(6e-9), Abs(6e-9), Abs(6e-9)}},
        TAccuracyCase{"BESSJ1(X)",
                      7.8725,
                      {0.2145083551512079, 0.17307765228864236, -0.23303231145247496},
                      {Abs(6e-9), Abs(6e-9), Abs(6e-9)}},
        TAccuracyCase{"AI(X)",
                      2.09,
                      {0.030420318363198378, -0.04708838543657824, 0.063578465379084605},
                      {Rel(1.8e-8), Rel(3.2e-7), Rel(1.8e-8)}},
        TAccuracyCase{"AI(X)",
                      1.68,
                      {0.055890863914058542, -0.079237377000507528, 0.093896651375618348},
                      {Rel(1.8e-8), Rel(3.2e-7), Rel(1.8e-8)}},
        TAccuracyCase{"AI(X)",
                      -17.762,
                      {0.11301522891562488, -1.0541923453521482, -2.0073764959993291},
                      {Rel(1e-12), Rel(1e-11), Rel(1e-12)}},
        TAccuracyCase{"BI(X)",
                      7.903,
                      {915388.75430833583, 2.5435327692924197e+6, 7.2343173252987777e+6},
                      {Rel(6.3e-9), Rel(3.2e-7), Rel(6.3e-9)}},
        TAccuracyCase{"SI(X)",
                      26.17,
                      {1.5501718462150777, 0.032900776586902728, 0.018176600036936645},
                      {Rel(1e-5), Rel(1e-15), Rel(1e-15)}},
        TAccuracyCase{"CI(X)",
                      25.794,
                      {0.022562135923811142, 0.030597031555490536, -0.024994487751287724},
                      {Abs(1.8e-5), Rel(1e-15), Rel(1e-15)}},
        TAccuracyCase{"EI(X)",
                      1.9025,
                      {4.6025161299645834, 3.5230644358618506, 1.6712565852117321},
                      {Abs(1.5e-5), Rel(1e-15), Rel(1e-15)}},
        TAccuracyCase{"EI(X)",
                      2.2697,
                      {6.0240967813086128, 4.2633376346469139, 2.3849670858312492},
                      {Rel(3e-6), Rel(1e-15), Rel(1e-15)}},
        TAccuracyCase{"GSUMME(X)",
                      -0.40142,
                      {0.34405546345398127, 0.3680606511798423, 0.1477469065966123},
                      {Abs(3.1e-5), Rel(1e-15), Rel(1e-15)}},
        TAccuracyCase{"LG(X)",
                      11.029,
                      {1.0425361367221435, 0.039377503119344622, -0.0035703602429363153},
                      {Rel(1.2e-13), Rel(1.2e-13), Rel(1.2e-13)}},
        TAccuracyCase{"LD(X)",
                      58.419,
                      {5.868365757618154, 0.024695647664098384, -4.2273314613564739e-4},
                      {Rel(2.6e-14), Rel(2.6e-14), Rel(2.6e-14)}}));

} // namespace
