// The operators, the power algorithm and the status rules.
#include "formula_case.h"
#include "operators.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

namespace {

const std::string Huge = std::string(400, '9'); // reads as infinity

class OperatorCases : public FormulaTable {};

TEST_P(OperatorCases, GiveTheirValueAndStatus) {
    ExpectFormula(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, OperatorCases,
    testing::Values(FormulaCase{"X", 2, 2, esOk}, FormulaCase{"10000000000*2", 0, 1e10, esDomain},
                    FormulaCase{"99999*99999*2", 0, 1e10, esRange},
                    FormulaCase{"-99999*99999*2", 0, -19999600002.0, esOk},
                    FormulaCase{"1/0", 0, 1e10, esDomain},
                    FormulaCase{"1/(X-X)-5", 2, 9999999995, esDomain},
                    FormulaCase{"1/(X-X)+5", 2, 1e10, esRange},
                    FormulaCase{"SQRT(-1)+5", 0, 5, esDomain}, FormulaCase{"2#8", 0, 4, esOk},
                    FormulaCase{"-2#8", 0, 0, esDomain}, FormulaCase{"3<5", 0, 3, esOk},
                    FormulaCase{"3>5", 0, 5, esOk}, FormulaCase{"3&5", 0, 4, esOk},
                    FormulaCase{"0-" + Huge + "<1", 0, -HUGE_VAL, esOk}));

INSTANTIATE_TEST_SUITE_P(
    Remainder, OperatorCases,
    testing::Values(FormulaCase{"7%0", 0, 1e10, esDomain}, FormulaCase{"7%0.4", 0, 1e10, esDomain},
                    FormulaCase{"7.4%2.6", 0, 1, esOk}, FormulaCase{"(0-7)%3", 0, -1, esOk},
                    FormulaCase{"7%(0-3)", 0, 1, esOk}, FormulaCase{"2.5%2", 0, 0, esOk},
                    FormulaCase{"10000000000000000000000%3", 0, 0, esDomain},
                    FormulaCase{"7%10000000000000000000000", 0, 0, esDomain},
                    FormulaCase{Huge + "%3", 0, 0, esDomain},
                    FormulaCase{"(0-9223372036854775808)%(0-1)", 0, 0, esOk},
                    FormulaCase{"9007199254740993%10", 0, 2, esOk}));

INSTANTIATE_TEST_SUITE_P(
    Binomial, OperatorCases,
    testing::Values(
        FormulaCase{"5~2", 0, 10, esOk}, FormulaCase{"5~0", 0, 1e10, esDomain},
        FormulaCase{"4.5~2", 0, 4.5 * 3.5 / 2, esOk}, FormulaCase{"5~(0-1)", 0, -5, esOk},
        FormulaCase{"5~0.5", 0, 10, esOk}, FormulaCase{"49~6", 0, 13983816, esOk, 1e-6},
        FormulaCase{"60~30", 0, 1e10, esDomain}, FormulaCase{"SQRT(0-1)+5~2", 0, 1e10, esDomain},
        FormulaCase{"INT(1)*0+5~2", 0, 1e10, esStep},
        // Huge right operands end: a product that reaches 0 stays 0, and loops
        // beyond the pass limit give up.
        FormulaCase{"2~100000000000", 0, 0, esOk}, FormulaCase{"2~" + Huge, 0, 0, esOk},
        FormulaCase{"1000~1000", 0, 1, esOk, 1e-9}, FormulaCase{"1000~998", 0, 499500, esOk, 1e-6},
        FormulaCase{"1001~1001", 0, 0, esDomain},
        FormulaCase{"1000000000000000~1000000000000000", 0, 0, esDomain},
        FormulaCase{"500004000000000~1000000000000000", 0, 0, esDomain},
        // A product that sinks below every normal number stops as 0.
        FormulaCase{"100000~1" + std::string(20, '0'), 0, 0, esOk},
        FormulaCase{"5~(" + Huge + "-" + Huge + ")", 0, NAN, esOk}));

INSTANTIATE_TEST_SUITE_P(
    Powers, OperatorCases,
    testing::Values(
        FormulaCase{"2^10", 0, 1024, esOk}, FormulaCase{"10^11", 0, 1e10, esRange},
        FormulaCase{"10^10", 0, 1e10, esOk}, FormulaCase{"2^0.5", 0, std::sqrt(2.0), esOk},
        FormulaCase{"1000^2.5", 0, 0, esDomain}, FormulaCase{"(0-2)^3", 0, -8, esOk},
        FormulaCase{"(0-8)^(1/3)", 0, 0, esDomain}, FormulaCase{"0^0", 0, 1, esOk},
        FormulaCase{"0^(0-1)", 0, 0, esOk}, FormulaCase{"0^7", 0, 0, esOk},
        FormulaCase{"(0-2)^(0-3)", 0, -0.125, esOk},
        FormulaCase{"(0-2)^(0-2)", 0, 0.25, esOk, 1e-16},
        FormulaCase{"1000000^4", 0, 1e10, esRange}, FormulaCase{"(0-10)^11", 0, -1e11, esOk},
        FormulaCase{"(0-10)^12", 0, 1e10, esRange}, FormulaCase{"(0-1000000)^5", 0, 1e10, esRange},
        FormulaCase{"1.5^7", 0, 17.0859375, esOk},
        FormulaCase{"X^2.5", 601, std::pow(601.0, 2.5), esOk, 1e-6},
        FormulaCase{"X^2.5", 602, 0, esDomain},
        FormulaCase{"X^0.5", 1.3e-14, std::sqrt(1.3e-14), esOk, 1e-20},
        FormulaCase{"X^0.5", 1.2e-14, 0, esDomain}, FormulaCase{"8\\3", 0, 2, esOk, 1e-15},
        FormulaCase{"2\\0", 0, 0, esDomain}, FormulaCase{"X\\3", -8, 0, esDomain},
        FormulaCase{"32\\0.5", 0, 1024, esOk}, FormulaCase{"INT(X)^2", 2.5, 0, esDomain},
        FormulaCase{"INT(X)\\2", 2.5, 0, esDomain}, FormulaCase{"X^2*INT(X)", 2.5, 12.5, esStep},
        FormulaCase{"SGN(INT(X))*2^2", 1.5, 4, esOk}));

// Whole exponents up to 2147483646 take logarithmic time and stop above 1e10 as multiplying
// step by step would. Like the step-by-step product, the result carries the rounding of about
// n products (relative 1e-10 near 2^31).
INSTANTIATE_TEST_SUITE_P(
    LargeWholeExponents, OperatorCases,
    testing::Values(
        FormulaCase{"0.5^2147483646", 0, 0, esOk}, FormulaCase{"1^2147483646", 0, 1, esOk},
        FormulaCase{"(0-1)^2147483645", 0, -1, esOk}, FormulaCase{"(0-1)^2147483646", 0, 1, esOk},
        FormulaCase{"0.9999999^100000", 0, std::pow(0.9999999, 100000), esOk, 1e-12},
        FormulaCase{"1.0000001^2147483646", 0, 1e10, esRange},
        FormulaCase{"1.00000001^2147483646", 0, std::pow(1.00000001, 2147483646.0), esOk, 1},
        FormulaCase{"(0-1.00000001)^2147483645", 0, -std::pow(1.00000001, 2147483645.0), esOk, 1},
        FormulaCase{"(0-1)^2147483647", 0, -1, esOk},
        FormulaCase{"(0-1)^2147483648", 0, 0, esDomain},
        FormulaCase{"(0-1)^(0-3000000000)", 0, 0, esDomain},
        FormulaCase{"2^2147483647", 0, 0, esDomain}, FormulaCase{Huge + "^5", 0, 1e10, esRange},
        FormulaCase{"(0-" + Huge + ")^5", 0, 1e10, esRange}));

// Multiplying e - 1 times, the loop stops at the first partial power above 1e10.
double StepwisePower(double base, int exponent, bool& stopped) {
    long double p = base;
    stopped = false;
    for (int i = 1; i < exponent; ++i) {
        p *= base;
        if (p > 1e10L) {
            stopped = true;
            return 1e10;
        }
    }
    return static_cast<double>(p);
}

TEST(RaisePower, MatchesRepeatedMultiplication) {
    TEvaluator evaluator;
    const double bases[] = {-3, -1.5, -1.0001, -0.7, 0.3, 1.0001, 1.5, 2, 3, 9.9, -99999, 100000};
    for (const double base : bases) {
        for (int exponent = 5; exponent <= 400; exponent += 7) {
            SCOPED_TRACE(testing::Message() << base << "^" << exponent);
            bool stopped = false;
            const double expected = StepwisePower(base, exponent, stopped);
            evaluator.State.EvalStatus = esOk;
            const double value = RaisePower(base, exponent, 16, evaluator);
            EXPECT_NEAR(value, expected, std::fabs(expected) * 1e-15);
            EXPECT_EQ(evaluator.State.EvalStatus, stopped ? esRange : esOk);
        }
    }
}

// Every step rounds through long double, then to double. Plain double arithmetic rounds once
// and differs when the first rounding leaves a tie for the second; 1 + (2^-53 + 2^-105) is
// one: plain double gives 1 + 2^-52, the language 1.
INSTANTIATE_TEST_SUITE_P(DoubleRounding, OperatorCases,
                         testing::Values(FormulaCase{"1+X", 0x1.0000000000001p-53, 1, esOk},
                                         FormulaCase{"X+1", 0x1.0000000000001p-53, 1, esOk},
                                         FormulaCase{"1-X", -0x1.0000000000001p-53, 1, esOk},
                                         FormulaCase{"X-(0-1)", 0x1.0000000000001p-53, 1, esOk}));

// A step of the evaluator and the arithmetic it stands for, to be run in either precision.
struct WideStep {
    const char* name;
    double (*step)(double, double, TEvaluator&);
    long double (*wide)(long double, long double);
    double (*plain)(double, double);
};

template <typename Arithmetic>
WideStep StepOf(const char* name, double (*step)(double, double, TEvaluator&),
                Arithmetic arithmetic) {
    return {name, step, arithmetic, arithmetic};
}

const WideStep Add = StepOf(
    "+", [](double l, double r, TEvaluator&) { return Sum(l, r); },
    [](auto l, auto r) { return l + r; });
const WideStep Subtract = StepOf(
    "-", [](double l, double r, TEvaluator&) { return Difference(l, r); },
    [](auto l, auto r) { return l - r; });
const WideStep Multiply = StepOf("*", Product, [](auto l, auto r) { return l * r; });
const WideStep Divide = StepOf("/", Quotient, [](auto l, auto r) { return l / r; });
const WideStep Square = StepOf(
    "^2", [](double b, double, TEvaluator& e) { return PowerBySmallWhole(b, 2, e); },
    [](auto b, auto) { return b * b; });
const WideStep Cube = StepOf(
    "^3", [](double b, double, TEvaluator& e) { return PowerBySmallWhole(b, 3, e); },
    [](auto b, auto) { return b * b * b; });
const WideStep FourthPower = StepOf(
    "^4", [](double b, double, TEvaluator& e) { return PowerBySmallWhole(b, 4, e); },
    [](auto b, auto) { return (b * b) * (b * b); });

// Exact results of 65 bits, where plain double arithmetic rounds differently: sums of operands
// 11 or 12 binades apart, products with a 12-bit factor. One bit less, and the exact result
// fits long double.
TEST(Operators, ResultsOfSixtyFiveBitsRoundTwice) {
    TEvaluator evaluator;
    struct TCase {
        const WideStep& s;
        double left;
        double right;
    };
    const TCase cases[] = {
        {Add, 0x1.ffffffff078cp+0, 0x1.3d42377056801p-11},
        {Add, 0x1.3d42377056801p-11, 0x1.ffffffff078cp+0},
        {Subtract, 0x1.ffffffffd7eb1p+0, -0x1.56917d1706001p-11},
        {Subtract, -0x1.ffffffffd7eb1p+0, 0x1.56917d1706001p-11},
        {Add, 0x1.ffffffff787ccp+0, 0x1.69e8f63e82fffp-12},
        {Multiply, 0x1.9d93fca3520cdp+0, 0x1.7f6p+11},
        {Multiply, 0x1.e9ep+11, 0x1.9164821285fafp+0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hexfloat << c.left << " " << c.s.name << " " << c.right);
        const auto exact = static_cast<double>(c.s.wide(c.left, c.right));
        ASSERT_NE(c.s.plain(c.left, c.right), exact);
        EXPECT_EQ(c.s.step(c.left, c.right, evaluator), exact);
    }
}

// Operands whose results span many binades, both signs and the subnormal range. A close right
// operand makes sums cancel; a short one, of at most 12 significant bits, puts products and
// quotients on both sides of the length up to which their exact result fits long double.
enum class TRightOperand { Independent, Close, Short };

std::pair<double, double> RandomOperands(std::mt19937_64& random, TRightOperand kind) {
    const auto binade = [&random] { return std::uniform_int_distribution<int>(-1060, 30)(random); };
    const double left = std::ldexp(std::uniform_real_distribution<double>(-2, 2)(random), binade());
    switch (kind) {
    case TRightOperand::Independent:
        return {left, std::ldexp(std::uniform_real_distribution<double>(-2, 2)(random), binade())};
    case TRightOperand::Close:
        return {left, left * std::uniform_real_distribution<double>(-2, 2)(random)};
    default: {
        const int significand = std::uniform_int_distribution<int>(-4095, 4095)(random);
        return {left, std::ldexp(significand, std::uniform_int_distribution<int>(-20, 10)(random))};
    }
    }
}

// Bit for bit the long double result, also where the plain double one differs.
TEST(Operators, RoundEachStepThroughLongDouble) {
    TEvaluator evaluator;
    const WideStep steps[] = {Add, Subtract, Multiply, Divide, Square, Cube, FourthPower};
    std::mt19937_64 random(20261216);
    for (const WideStep& s : steps) {
        SCOPED_TRACE(s.name);
        int differsFromPlain = 0;
        for (int i = 0; i < 200000; ++i) {
            const auto [left, right] = RandomOperands(random, static_cast<TRightOperand>(i % 3));
            if (right == 0) continue; // a quotient's own failure, tested above
            evaluator.State.EvalStatus = esOk;
            const double value = s.step(left, right, evaluator);
            const double expected = static_cast<double>(s.wide(left, right));
            ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                << std::hexfloat << left << " " << right;
            differsFromPlain += value != s.plain(left, right);
        }
        EXPECT_GT(differsFromPlain, 0) << "no double-rounding case among the operands";
    }
}

TEST(Status, SignClearsAnEarlierFailureForLaterPowers) {
    ExpectFormula({"SGN(LN(0-1))+2^2", 0, 4, esOk});
    ExpectFormula({"LN(0-1)+2^2", 0, 0, esDomain});
    ExpectFormula({"(+X)+2^2", 1, 5, esSyntax}); // a syntax error does not block powers
}

TEST(Status, EmptyFormulaKeepsTheModuleState) {
    TEvaluator evaluator;
    evaluator.EvaluateFormula("5;7", 0);
    EXPECT_EQ(evaluator.EvaluateFormula("", 3), 0);
    EXPECT_EQ(evaluator.State.EvalStatus, esSyntax);
    EXPECT_EQ(evaluator.State.ParamP, 7);
}

TEST(Status, NoLowerBoundAndNaNPassesThrough) {
    ExpectFormula({"0-" + Huge, 0, -std::numeric_limits<double>::infinity(), esOk});
    ExpectFormula({Huge + "-" + Huge, 0, NAN, esOk});
}

// Compiled forms are kept per text: a text that differs from the one before in a single byte,
// wherever it lies, is a formula of its own.
TEST(Cache, TellsApartTextsThatDifferInOneByte) {
    TEvaluator evaluator;
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string zeros(length, '0');
        for (std::size_t i = 0; i < length; ++i) {
            std::string one = zeros;
            one[i] = '1';
            SCOPED_TRACE(one);
            EXPECT_EQ(evaluator.EvaluateFormula(zeros, 0), 0);
            EXPECT_EQ(evaluator.EvaluateFormula(one, 0), evaluator.EvaluateFormulaLiteral(one, 0));
        }
    }
}

} // namespace
