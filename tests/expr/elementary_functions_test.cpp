// The elementary keywords, the common rules of function application and the hand-over of
// the special keywords.
#include "formula_case.h"
#include "keywords.h"
#include "nonelementary_keywords.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace {

// The double nearest pi. It serves both as an abscissa and inside expected values, so a corner row
// such as SZ at 2 * Pi compares results for exactly the double that was passed in.
constexpr double Pi = std::numbers::pi;
// Margin for results that carry rounding error; rows without a fifth value give none. EXP(0-200)
// passes 1e-55 instead, because its expected value is about 3.7e-44 and an absolute margin of
// 1e-14 would accept 0 there.
constexpr double Near = 1e-14;
// 400 nines are close to 1e400, while the largest double is about 1.8e308. The digits go into the
// formula text, so the infinity comes from reading a number and not from the abscissa.
const std::string Huge = std::string(400, '9'); // reads as infinity

// Adds nothing to its base; the separate name binds the tables below to the one parameterized test
// that follows.
class ElementaryCases : public FormulaTable {};

// Runs once per row of every table instantiated for this fixture. A row holds the formula, the
// abscissa, the expected value, the expected status and, where needed, a margin.
TEST_P(ElementaryCases, GiveTheirValueAndStatus) {
    ExpectFormula(GetParam());
}

// The value after ';' is the degree for WP and the base for EXPP: WP(27;3) is 3 and EXPP(3;2) is
// 2^3 = 8. W3 and W5 take negative arguments, but WP rejects them even for degree 3. WP(10;0.01)
// and EXPP(100;10) would both be 1e100 and must fail with 0, whereas SQR of -2e10, truly 4e20,
// gives 1e10 and stays esOk.
INSTANTIATE_TEST_SUITE_P(
    RootsAndPowers, ElementaryCases,
    testing::Values(
        FormulaCase{"SQRT(0-4)", 0, 0, esDomain}, FormulaCase{"W(16)", 0, 4, esOk},
        FormulaCase{"W3(0-8)", 0, -2, esOk, Near}, FormulaCase{"WURZEL3(27)", 0, 3, esOk, Near},
        FormulaCase{"W4(0-16)", 0, 0, esDomain}, FormulaCase{"W4(16)", 0, 2, esOk, Near},
        FormulaCase{"W5(32)", 0, 2, esOk, Near}, FormulaCase{"W5(0-32)", 0, -2, esOk, Near},
        FormulaCase{"W3(0)", 0, 0, esOk}, FormulaCase{"SQR(0-3)", 0, 9, esOk},
        FormulaCase{"SQR(0-20000000000)", 0, 1e10, esOk}, FormulaCase{"WP(27;3)", 0, 3, esOk, Near},
        FormulaCase{"WP(27;0)", 0, 0, esDomain}, FormulaCase{"WP(0-27;3)", 0, 0, esDomain},
        FormulaCase{"WP(10;0.01)", 0, 0, esDomain}, FormulaCase{"EXPP(3;2)", 0, 8, esOk, Near},
        FormulaCase{"EXPP(3;0)", 0, 0, esDomain}, FormulaCase{"EXPP(3;(0-2))", 0, 0, esDomain},
        FormulaCase{"EXPP(3;0-2)", 0, 0, esDomain}, FormulaCase{"EXPP(100;10)", 0, 0, esDomain}));

// EXP(0-200) expects exp(-100), so the exponent stops at -100. EXP(200) alone ends as 1e10 with
// esRange, yet EXP(200)/EXP(100) is 1 with esOk: a large intermediate value must not leave its
// status on a quotient that is back in range. A LOG base of 1 has logarithm 0 and would divide by
// zero, so it is a domain failure, like a negative base.
INSTANTIATE_TEST_SUITE_P(
    ExponentialsAndLogarithms, ElementaryCases,
    testing::Values(FormulaCase{"EXP(200)/EXP(100)", 0, 1, esOk},
                    FormulaCase{"EXP(200)", 0, 1e10, esRange},
                    FormulaCase{"EXP(0-200)", 0, std::exp(-100.0), esOk, 1e-55},
                    FormulaCase{"EHOCH(1)", 0, std::exp(1.0), esOk, Near},
                    FormulaCase{"LN(\xC9)", 0, 1, esOk, Near}, FormulaCase{"LN(0)", 0, 0, esDomain},
                    FormulaCase{"LG(1000)", 0, 3, esOk, 1e-12},
                    FormulaCase{"LD(8)", 0, 3, esOk, 1e-12}, FormulaCase{"LG(0-1)", 0, 0, esDomain},
                    FormulaCase{"LOG(8;1)", 0, 0, esDomain},
                    FormulaCase{"LOG(8;0-2)", 0, 0, esDomain}));

// SGN turns the failed LN(0-1) into 0 with esOk, so it clears an inner failure. INT of a negative
// number is the truncated value minus 1: -2.5 gives -2 - 1 = -3, and so does -2 itself. At -1e300
// the 1 is lost to rounding. FRAC truncates instead and keeps the sign, so INT and FRAC do not add
// up to a negative argument.
INSTANTIATE_TEST_SUITE_P(
    SignAndRounding, ElementaryCases,
    testing::Values(FormulaCase{"SGN(LN(0-1))", 0, 0, esOk}, FormulaCase{"SGN(0-7)", 0, -1, esOk},
                    FormulaCase{"VORZEICHEN(0.1)", 0, 1, esOk}, FormulaCase{"ABS(0-3)", 0, 3, esOk},
                    FormulaCase{"INT(0-2)", 0, -3, esStep}, FormulaCase{"INT(2.7)", 0, 2, esStep},
                    FormulaCase{"INT(0-2.5)", 0, -3, esStep},
                    FormulaCase{"INT(X)", -1e300, -1e300, esStep},
                    FormulaCase{"FRAC(0-2.75)", 0, -0.75, esOk},
                    FormulaCase{"FRAC(10000000000)", 0, 0, esDomain},
                    FormulaCase{"HEAVISIDE(0)", 0, 0.5, esStep},
                    FormulaCase{"HEAVISIDE(0-3)", 0, 0, esStep},
                    FormulaCase{"HEAVISIDE(2)", 0, 1, esStep}));

// At 0, COT gives 0 with esOk while CSC fails. The abscissa 1e19 lies above 2^63, about 9.22e18;
// there SEC and CSC would divide by 0 and fail, and SZ becomes arccos(0) = pi/2. SINW takes
// degrees, so it needs 1e21, which is about 1.7e19 radians, to pass the same limit. Infinity
// follows this rule too and gives 0, not NaN.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, ElementaryCases,
    testing::Values(
        FormulaCase{"TAN(PI/2)", 0, 1e10, esRange}, FormulaCase{"COT(0)", 0, 0, esOk},
        FormulaCase{"CSC(0)", 0, 0, esDomain}, FormulaCase{"SEC(0)", 0, 1, esOk},
        FormulaCase{"COT(PI/4)", 0, 1, esOk, Near}, FormulaCase{"TANW(45)", 0, 1, esOk, Near},
        FormulaCase{"SINW(90)", 0, 1, esOk}, FormulaCase{"COSW(180)", 0, -1, esOk},
        FormulaCase{"COTW(45)", 0, 1, esOk, Near}, FormulaCase{"COTW(0)", 0, 0, esOk},
        FormulaCase{"TANW(90)", 0, 1e10, esRange},
        // Sine and cosine are 0 from 2^63 on.
        FormulaCase{"SIN(X)", 1e19, 0, esOk}, FormulaCase{"COS(X)", -1e19, 0, esOk},
        FormulaCase{"TAN(X)", 1e19, 0, esOk}, FormulaCase{"COT(X)", 1e19, 0, esOk},
        FormulaCase{"SEC(X)", 1e19, 0, esDomain}, FormulaCase{"CSC(X)", 1e19, 0, esDomain},
        FormulaCase{"SINW(X)", 1e21, 0, esOk}, FormulaCase{"SZ(X)", 1e19, Pi / 2, esOk},
        FormulaCase{"SIN(" + Huge + ")", 0, 0, esOk}, FormulaCase{"SZ(1)", 0, 1, esOk, Near},
        FormulaCase{"SZ(4)", 0, 2 * Pi - 4, esOk, Near}, FormulaCase{"SZ(0-1)", 0, 1, esOk, Near}));

// SZ(x) = arccos(cos x): 0 at even multiples of pi, pi at odd ones, to the last bit. A residue
// there would grow without bound in a negative power.
INSTANTIATE_TEST_SUITE_P(
    TriangleWaveCorners, ElementaryCases,
    testing::Values(FormulaCase{"SZ(X)", 0, 0, esOk}, FormulaCase{"SZ(X)", Pi, Pi, esOk},
                    FormulaCase{"SZ(X)", 2 * Pi, 0, esOk}, FormulaCase{"SZ(X)", -Pi, Pi, esOk},
                    FormulaCase{"SZ(X)", -2 * Pi, 0, esOk}, FormulaCase{"SZ(X)", 3 * Pi, Pi, esOk},
                    FormulaCase{"SZ(X)", 4 * Pi, 0, esOk}, FormulaCase{"SZ(X)", 100 * Pi, 0, esOk},
                    FormulaCase{"SZ(0)", 0, 0, esOk}, FormulaCase{"SZ(2*PI)", 0, 0, esOk},
                    FormulaCase{"SZ(PI)", 0, Pi, esOk}, FormulaCase{"SZ(X)", Pi / 2, Pi / 2, esOk},
                    // 2 pi - 3 pi/2 for the double nearest 3 pi/2, correctly rounded.
                    FormulaCase{"SZ(X)", 3 * Pi / 2, std::nextafter(Pi / 2, 2.0), esOk},
                    FormulaCase{"SZ(X)^(0-7)", 0, 0, esOk},
                    FormulaCase{"SZ(\xE9^X)", -7, 0, esSyntax}));

// The branches for negative arguments differ by keyword. ARCCOT(0-1) is -pi/4, not 3 pi/4,
// although ARCCOT(0) is pi/2, so the function jumps at 0. ARCTANW(0-1) is -pi/4 + pi = 3 pi/4.
INSTANTIATE_TEST_SUITE_P(
    InverseTrigonometric, ElementaryCases,
    testing::Values(
        FormulaCase{"ARCSIN(1)", 0, Pi / 2, esOk}, FormulaCase{"ARCSIN(0-1)", 0, -Pi / 2, esOk},
        FormulaCase{"ARCSIN(1.5)", 0, 0, esDomain}, FormulaCase{"ARCCOS(0-1)", 0, Pi, esOk},
        FormulaCase{"ARCCOS(1.1)", 0, 0, esDomain}, FormulaCase{"ARCTAN(1)", 0, Pi / 4, esOk},
        FormulaCase{"ARCCOT(0)", 0, Pi / 2, esOk}, FormulaCase{"ARCCOT(0-1)", 0, -Pi / 4, esOk},
        FormulaCase{"ARCSEC(0-2)", 0, 2 * Pi / 3, esOk, Near},
        FormulaCase{"ARCSEC(2)", 0, Pi / 3, esOk, Near}, FormulaCase{"ARCSEC(0.5)", 0, 0, esDomain},
        FormulaCase{"ARCCSC(0.5)", 0, 0, esDomain}, FormulaCase{"ARCCSC(2)", 0, Pi / 6, esOk, Near},
        FormulaCase{"ARCTANW(0-1)", 0, 3 * Pi / 4, esOk, Near},
        FormulaCase{"ARCTANW(1)", 0, Pi / 4, esOk},
        FormulaCase{"ARCSINW(0-0.5)", 0, 2 * Pi / 3, esOk, Near},
        FormulaCase{"ARCSINW(0.5)", 0, Pi / 6, esOk, Near},
        FormulaCase{"ARCSINW(0-1)", 0, Pi / 2, esOk}, FormulaCase{"ARCSINW(1.5)", 0, 0, esDomain}));

// A result of 1e10 comes with a status that depends on the keyword: esOk for SINH, esDomain for
// COSH, esSyntax for TANH and COTH. One keyword's row is therefore no guide to another's. ARSINH
// at -5 has a wider margin because -5 + sqrt(26) is about 0.099, a difference that loses digits.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, ElementaryCases,
    testing::Values(FormulaCase{"SINH(0-60)", 0, 1e10, esOk},
                    FormulaCase{"SINH(1)", 0, std::sinh(1.0), esOk, Near},
                    FormulaCase{"COSH(60)", 0, 1e10, esDomain}, FormulaCase{"COSH(0)", 0, 1, esOk},
                    FormulaCase{"TANH(60)", 0, 1e10, esSyntax}, FormulaCase{"TANH(0)", 0, 0, esOk},
                    FormulaCase{"COTH(0)", 0, 1e10, esSyntax},
                    FormulaCase{"COTH(1)", 0, 1 / std::tanh(1.0), esOk, Near},
                    FormulaCase{"ARCOSH(0.5)", 0, 0, esDomain},
                    FormulaCase{"ARTANH(1)", 0, 0, esDomain},
                    FormulaCase{"ARTANH(0.5)", 0, std::atanh(0.5), esOk, Near},
                    FormulaCase{"ARCOSH(2)", 0, std::acosh(2.0), esOk, Near},
                    FormulaCase{"ARSINH(X)", -5, std::asinh(-5.0), esOk, 1e-12},
                    FormulaCase{"ARSINH(X)", 1e10, std::asinh(1e10), esOk, Near},
                    // Beyond about -4.3e9 the sum under the logarithm cancels; the odd symmetry
                    // gives the value.
                    FormulaCase{"ARSINH(X)", -1e10, -std::asinh(1e10), esOk, Near},
                    FormulaCase{"ARSINH(X)", -1e300, -std::asinh(1e300), esOk, 1e-12},
                    // Sums beyond the largest double still have their logarithm.
                    FormulaCase{"ARSINH(X)", -1e308, -std::asinh(1e308), esOk, 1e-12},
                    FormulaCase{"ARSINH(X)", 1e308, std::asinh(1e308), esOk, 1e-12},
                    FormulaCase{"ARCOSH(X)", 1e308, std::acosh(1e308), esOk, 1e-12}));

// The remainder by 24, moved into 0 to 24: -1 gives 23 and 25 gives 1. Positive multiples give 24,
// while 0 and negative multiples give 0. 0x1p60 * 24 is an exact multiple too large for a 64-bit
// integer, so the reduction must work in floating point.
INSTANTIATE_TEST_SUITE_P(
    ClockTime, ElementaryCases,
    testing::Values(FormulaCase{"TIME(25)", 0, 1, esOk}, FormulaCase{"TIME(0-1)", 0, 23, esOk},
                    FormulaCase{"TIME(48)", 0, 24, esOk}, FormulaCase{"TIME(0)", 0, 0, esOk},
                    FormulaCase{"TIME(0-48)", 0, 0, esOk}, FormulaCase{"TIME(24)", 0, 24, esOk},
                    FormulaCase{"TIME(X)", 1e20, std::fmod(1e20, 24.0), esOk},
                    FormulaCase{"TIME(X)", -1e20, std::fmod(-1e20, 24.0) + 24, esOk},
                    FormulaCase{"TIME(X)", 0x1p60 * 24, 24, esOk},
                    FormulaCase{"TIME(" + Huge + ")", 0, 0, esDomain}));

// The argument is evaluated before any test: its ';' sets P even when the function fails.
TEST(FunctionApplication, EvaluatesTheArgumentFirst) {
    // LN(0) contributes 0 and P contributes 5, so the sum shows the assignment survived; the
    // failure status remains after the addition.
    ExpectFormula({"LN(0;5)+P", 0, 5, esDomain});
    ExpectFormula({"LO(X;5)+P", 0, 0, esSyntax}); // no keyword: the argument is not read
}

// Bare keywords; the test appends the argument "(X)" itself.
struct Synonyms {
    const char* first;
    const char* second;
};

TEST(FunctionApplication, SynonymsBehaveAlike) {
    TEvaluator evaluator;
    const Synonyms pairs[] = {{"SQRT", "WURZEL"},
                              {"EXP", "EHOCH"},
                              {"SGN", "VORZEICHEN"},
                              {"WURZEL3", "W3"},
                              {"WURZEL4", "W4"}};
    for (const auto& [first, second] : pairs) {
        // Different codes mean the two spellings are told apart after lookup, so equal results are
        // not a given.
        EXPECT_NE(FunctionCode(first), FunctionCode(second));
        // Covers a negative argument, which even roots reject and cube roots accept, then zero, a
        // fraction and a perfect cube.
        for (const double x : {-8.0, 0.0, 0.3, 27.0}) {
            SCOPED_TRACE(testing::Message() << first << " / " << second << " at " << x);
            evaluator.State = {};
            const double a = evaluator.EvaluateFormula(std::string(first) + "(X)", x);
            // Copied now because the second evaluation overwrites the status. That evaluation
            // starts from the state the first one left, as there is no reset between them.
            const auto statusA = evaluator.State.EvalStatus;
            const double b = evaluator.EvaluateFormula(std::string(second) + "(X)", x);
            EXPECT_EQ(a, b);
            EXPECT_EQ(statusA, evaluator.State.EvalStatus);
        }
    }
}

// The special keywords get their evaluated argument; their values are tested with them.
TEST(FunctionApplication, HandsSpecialKeywordsTheirEvaluatedArgument) {
    TEvaluator evaluator;
    // A name added here must be one that ApplySpecialKeyword handles, and its evaluation must
    // leave P at 7.
    const char* names[] = {"GAMMA",   "BETA",     "GAUSS",  "GSUMME",  "SI",     "CI",
                           "EI",      "EULERPHI", "MCARLO", "GAMMALN", "BESSJ0", "BESSJ1",
                           "DIGAMMA", "AI",       "BI",     "SN",      "CN",     "DN",
                           "F1",      "F2",       "F3",     "F4",      "F5"};
    for (const char* name : names) {
        for (const double x : {0.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << name << " at " << x);
            evaluator.State = {};
            // The ';7' sets P while the argument is read, before the keyword is applied.
            const double viaFormula = evaluator.EvaluateFormula(std::string(name) + "(X;7)", x);
            EXPECT_EQ(evaluator.State.ParamP, 7);
            // Both routes must start from the same state, or a function that reads or changes it
            // could differ for that reason alone.
            evaluator.State = {};
            // The direct call has no formula text to take the parameter from, so P is set by hand.
            evaluator.State.ParamP = 7;
            const double direct = ApplySpecialKeyword(FunctionCode(name), x, evaluator);
            // Comparing bits lets identical NaNs match and tells -0 from +0, which == would not
            // do.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(viaFormula),
                      std::bit_cast<std::uint64_t>(direct));
        }
    }
}

} // namespace
