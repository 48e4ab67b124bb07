/*
 * Supplies one table of test formulas, each spelled for several engines, so that benchmarks can
 * time the same mathematics in all of them. The wrappers bind the program's operators and keyword
 * functions to one shared evaluator, which lets a formula be written as nested calls. Its status
 * is not reset here, so the caller does that before each hand-written form. The nesting follows
 * the order of the formula's text, so that results can be compared exactly.
 */
#pragma once
// The formulas that the evaluation benchmarks share: each in this program's language, in
// muparser's, as C++ with double arithmetic, and as C++ with this program's own arithmetic
// (long double operators and keyword functions).

#include "elementary_functions.h"
#include "expr/fktint.h"
#include "keywords.h"
#include "operators.h"

#include <cmath>
#include <numbers>

namespace bench_formulas {

// This program's arithmetic, called directly, on an evaluator of its own whose status it sets
// as the compiled program sets its evaluator's.
inline TEvaluator Arithmetic;

// Operands and result pass as double, so no extra precision is carried from one operator to the
// next.
inline double Add(double l, double r) {
    return ApplyOperator('+', l, r, Arithmetic);
}
inline double Sub(double l, double r) {
    return ApplyOperator('-', l, r, Arithmetic);
}
// The leading :: picks the global function with the evaluator parameter instead of this
// two-argument one.
inline double Product(double l, double r) {
    return ::Product(l, r, Arithmetic);
}
inline double Quotient(double l, double r) {
    return ::Quotient(l, r, Arithmetic);
}
inline double Power(double l, double r) {
    return ::Power(l, r, Arithmetic);
}

// The keywords' functions as the compiled program calls them.
inline const TElementaryFunction SinFunction = ElementaryFunction(FunctionCode("SIN"));
// The lookup by keyword runs once, during initialization, so a timed call goes through the stored
// function and pays for no lookup.
inline const TElementaryFunction CosFunction = ElementaryFunction(FunctionCode("COS"));
inline const TElementaryFunction ExpFunction = ElementaryFunction(FunctionCode("EXP"));
inline const TElementaryFunction LnFunction = ElementaryFunction(FunctionCode("LN"));
inline const TElementaryFunction SqrtFunction = ElementaryFunction(FunctionCode("SQRT"));
inline const TElementaryFunction AbsFunction = ElementaryFunction(FunctionCode("ABS"));
inline const TElementaryFunction ArcTanFunction = ElementaryFunction(FunctionCode("ARCTAN"));
inline const TElementaryFunction SinhFunction = ElementaryFunction(FunctionCode("SINH"));
inline const TElementaryFunction TanhFunction = ElementaryFunction(FunctionCode("TANH"));
inline double Sin(double v) {
    return SinFunction(v, Arithmetic.State);
}
inline double Cos(double v) {
    return CosFunction(v, Arithmetic.State);
}
inline double Exp(double v) {
    return ExpFunction(v, Arithmetic.State);
}
inline double Ln(double v) {
    return LnFunction(v, Arithmetic.State);
}
inline double Sqrt(double v) {
    return SqrtFunction(v, Arithmetic.State);
}
inline double Abs(double v) {
    return AbsFunction(v, Arithmetic.State);
}
inline double ArcTan(double v) {
    return ArcTanFunction(v, Arithmetic.State);
}
inline double Sinh(double v) {
    return SinhFunction(v, Arithmetic.State);
}
inline double Tanh(double v) {
    return TanhFunction(v, Arithmetic.State);
}

// The two C++ forms are plain function pointers, so the lambdas that fill them must not capture
// anything.
struct TBenchFormula {
    const char* name;
    const char* formula;  // in this program's language
    const char* muparser; // the same in muparser's
    double (*native)(double);
    double (*sameArithmetic)(double); // EvalStatus must be esOk before the call
};

// An entry's position is the index given to eval_instructions, so reordering changes what a
// command line measures. The names key the table of medians and must be distinct; the pass
// benchmarks look for Default to add further sizes.
inline const TBenchFormula Formulas[] = {
    {"Identity", "X", "X", [](double x) { return x; }, [](double x) { return x; }},
    {"Default", "X*SIN(X+1)", "X*sin(X+1)", [](double x) { return x * std::sin(x + 1); },
     [](double x) { return Product(x, Sin(Add(x, 1))); }},
    {"Bell", "EXP(0-X^2)", "exp(0-X^2)", [](double x) { return std::exp(0 - x * x); },
     [](double x) { return Exp(Sub(0, Power(x, 2))); }},
    {"Polynomial", "0.5*X^4-3*X^3+2.5*X^2-X+7", "0.5*X^4-3*X^3+2.5*X^2-X+7",
     [](double x) { return 0.5 * std::pow(x, 4) - 3 * x * x * x + 2.5 * x * x - x + 7; },
     [](double x) {
         // Works from left to right as the text does, since regrouping could change the last bits.
         // At x = 2, 8 - 24 is -16, then + 10, - 2 and + 7 give -1.
         const double cubic = Sub(Product(0.5, Power(x, 4)), Product(3, Power(x, 3)));
         return Add(Sub(Add(cubic, Product(2.5, Power(x, 2))), x), 7);
     }},
    {"Rational", "SQRT(X*X+1)/(1+ABS(X))", "sqrt(X*X+1)/(1+abs(X))",
     [](double x) { return std::sqrt(x * x + 1) / (1 + std::fabs(x)); },
     [](double x) { return Quotient(Sqrt(Add(Product(x, x), 1)), Add(1, Abs(x))); }},
    {"LogCos", "LN(X*X+1)*COS(X/2)", "ln(X*X+1)*cos(X/2)",
     [](double x) { return std::log(x * x + 1) * std::cos(x / 2); },
     [](double x) { return Product(Ln(Add(Product(x, x), 1)), Cos(Quotient(x, 2))); }},
    {"Hyperbolic", "ARCTAN(X)*SINH(X/5)-TANH(X)", "atan(X)*sinh(X/5)-tanh(X)",
     [](double x) { return std::atan(x) * std::sinh(x / 5) - std::tanh(x); },
     [](double x) { return Sub(Product(ArcTan(x), Sinh(Quotient(x, 5))), Tanh(x)); }},
    {"Gaussian", "EXP(0-X^2/2)/SQRT(2*PI)*(1+0.1*COS(3*X))",
     "exp(0-X^2/2)/sqrt(2*_pi)*(1+0.1*cos(3*X))",
     [](double x) {
         return std::exp(0 - x * x / 2) / std::sqrt(2 * std::numbers::pi) *
                (1 + 0.1 * std::cos(3 * x));
     },
     [](double x) {
         // Division and multiplication run from left to right, so the bell is divided by the root
         // before the last factor multiplies it. At x = 0 that is 1 / 2.5066 = 0.3989, times 1.1,
         // about 0.4388.
         const double bell =
             Quotient(Exp(Sub(0, Quotient(Power(x, 2), 2))), Sqrt(Product(2, std::numbers::pi)));
         return Product(bell, Add(1, Product(0.1, Cos(Product(3, x)))));
     }},
    {"Long",
     "SIN(X)*COS(2*X)+EXP(0-X*X/8)*LN(X*X+2)-SQRT(ABS(X)+1)/(1+X^2)+ARCTAN(X/3)*TANH(X)-X^3/50",
     "sin(X)*cos(2*X)+exp(0-X*X/8)*ln(X*X+2)-sqrt(abs(X)+1)/(1+X^2)+atan(X/3)*tanh(X)-X^3/50",
     [](double x) {
         // Squares and the cube are products here, where the form below calls Power for some of
         // them; the exact comparison with the evaluator takes that form, not this one.
         return std::sin(x) * std::cos(2 * x) + std::exp(0 - x * x / 8) * std::log(x * x + 2) -
                std::sqrt(std::fabs(x) + 1) / (1 + x * x) + std::atan(x / 3) * std::tanh(x) -
                x * x * x / 50;
     },
     [](double x) {
         const double waves = Product(Sin(x), Cos(Product(2, x)));
         const double damped =
             Product(Exp(Sub(0, Quotient(Product(x, x), 8))), Ln(Add(Product(x, x), 2)));
         const double ratio = Quotient(Sqrt(Add(Abs(x), 1)), Add(1, Power(x, 2)));
         const double angle = Product(ArcTan(Quotient(x, 3)), Tanh(x));
         // Joins the named parts in the text's order. At x = 0 waves and angle are 0, damped is ln
         // 2 = 0.693 and ratio is 1, giving about -0.307.
         return Sub(Add(Sub(Add(waves, damped), ratio), angle), Quotient(Power(x, 3), 50));
     }},
};

} // namespace bench_formulas
