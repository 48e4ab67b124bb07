#pragma once
// The binary operators and the power algorithm shared by '^' and '\'. The cheap operators are
// inline so that the compiled form of a formula runs them without a call.

#include "eval_context.h"
#include "expr/fktint.h"

#include <cmath>
#include <optional>

// Results of the operators that may fail or loop; each may set EvalStatus.
double GeometricMean(double left, double right, TEvaluator& e);       // #
double Remainder(double left, double right, TEvaluator& e);           // %
double BinomialCoefficient(double left, double right, TEvaluator& e); // ~
double Power(double left, double right, TEvaluator& e);               // ^
double Root(double left, double right, TEvaluator& e);                // '\'

// A result of an operator with the status it fails with, esOk where it does not: what the
// operator gives without setting EvalStatus.
struct TOperatorOutcome {
    double Value = 0;
    TEvalStatus Status = esOk;
};

// base^exponent: small whole exponents by multiplication, larger ones by repeated
// multiplication stopped above ValueLimit, the rest by logarithms within `threshold`.
double RaisePower(long double base, long double exponent, int threshold, TEvaluator& e);
// The same without setting EvalStatus.
TOperatorOutcome PowerOutcome(long double base, long double exponent, int threshold);

// A negative base to a whole exponent by logarithms, negated for odd exponents.
double PowerNegativeBase(long double base, long double exponent, TEvaluator& e);

using TOperatorFunction = double (*)(double left, double right, TEvaluator& e);

// ApplyOperator with `op` fixed, for the compiled form of a formula.
TOperatorFunction OperatorFunction(unsigned char op);

// The operator whose function OperatorFunction gives as `apply`, for the operators that the
// compiled form calls through `apply` (any but + - * /).
unsigned char OperatorOfFunction(TOperatorFunction apply);

inline double Sum(double left, double right) {
    return static_cast<double>(static_cast<long double>(left) + right);
}

inline double Difference(double left, double right) {
    return static_cast<double>(static_cast<long double>(left) - right);
}

inline double Product(double left, double right, TEvaluator& e) {
    if (std::fabs(left) >= ValueLimit || std::fabs(right) >= ValueLimit) {
        e.State.EvalStatus = esDomain;
        return ValueLimit;
    }
    return static_cast<double>(static_cast<long double>(left) * right);
}

inline double Quotient(double left, double right, TEvaluator& e) {
    if (right == 0) {
        e.State.EvalStatus = esDomain;
        return ValueLimit;
    }
    return static_cast<double>(static_cast<long double>(left) / right);
}

// base^n for a whole n from 0 to 4, by multiplication.
inline double SmallWholePower(long double base, int n) {
    switch (n) {
    case 0: return 1;
    case 1: return static_cast<double>(base);
    case 2: return static_cast<double>(base * base);
    case 3: return static_cast<double>(base * base * base);
    default: return static_cast<double>((base * base) * (base * base));
    }
}

// base^n with the exponent a whole number from 0 to 4 known in advance: Power(base, n, e).
inline double PowerBySmallWhole(double base, int n, TEvaluator& e) {
    if (e.State.EvalStatus > esSyntax) {
        e.State.EvalStatus = esDomain;
        return 0;
    }
    return SmallWholePower(base, n);
}

// The value of `op` on two numbers as the evaluator gives it where no operand before has failed,
// without reading or setting the evaluator's state; nothing where it fails, and for '%' and '~',
// which only the evaluator computes.
std::optional<double> ConstantOperation(unsigned char op, double left, double right);

// True for the one operator that changes the state later evaluations read: ';' sets P.
inline bool OperatorChangesState(unsigned char op) {
    return op == ';';
}

// The operators that never fail nor touch the state: + - < > &; nothing for the others.
// Sums and means go through long double like every operator.
inline std::optional<double> StatelessOperation(unsigned char op, double left, double right) {
    switch (op) {
    case '+': return Sum(left, right);
    case '-': return Difference(left, right);
    case '<': return left > right ? right : left;
    case '>': return left > right ? left : right;
    case '&': return static_cast<double>((static_cast<long double>(left) + right) / 2);
    default: return std::nullopt;
    }
}

// Result of `op` (one of + - # & < > ; * · / % ~ ^ \) on the operands; may set EvalStatus
// and, for ';', ParamP.
inline double ApplyOperator(unsigned char op, double left, double right, TEvaluator& e) {
    if (const std::optional<double> value = StatelessOperation(op, left, right)) return *value;
    switch (op) {
    case ';': e.State.ParamP = right; return left;
    case '#': return GeometricMean(left, right, e);
    case '*':
    case MiddleDot: return Product(left, right, e);
    case '/': return Quotient(left, right, e);
    case '%': return Remainder(left, right, e);
    case '~': return BinomialCoefficient(left, right, e);
    case '^': return Power(left, right, e);
    default: return Root(left, right, e); // '\'
    }
}
