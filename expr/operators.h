#pragma once
// The binary operators and the power algorithm shared by '^' and '\'.

// Result of `op` (one of + - # & < > ; * · / % ~ ^ \) on the operands; may set EvalStatus
// and, for ';', ParamP.
double ApplyOperator(unsigned char op, double left, double right);

// base^exponent: small whole exponents by multiplication, larger ones by repeated
// multiplication stopped above ValueLimit, the rest by logarithms within `threshold`.
double RaisePower(long double base, long double exponent, int threshold);

// A negative base to a whole exponent by logarithms, negated for odd exponents.
double PowerNegativeBase(long double base, long double exponent);

// Most passes the binomial coefficient makes before it gives up (0, esDomain).
inline constexpr int BinomialPassLimit = 100000;
