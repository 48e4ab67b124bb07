#pragma once
// Truncated Taylor arithmetic: a quantity's first three derivatives with respect to x, kept in
// long double, and the rules that combine them. The values these rules see are only the
// anchors of the derivatives; the values a formula gives come from the plain functions.

#include <cmath>

// The first three derivatives of a quantity; for a function g of one argument, also
// g'(v), g''(v) and g'''(v) at the point the chain rule expands around.
struct TSlopes {
    long double D1;
    long double D2;
    long double D3;
};

// A quantity and its derivatives, extended throughout, for keywords built of several steps.
struct TTaylor {
    long double V;
    TSlopes D;
};

inline bool IsConstant(const TSlopes& u) {
    return u.D1 == 0 && u.D2 == 0 && u.D3 == 0;
}

inline TSlopes operator+(const TSlopes& a, const TSlopes& b) {
    return {a.D1 + b.D1, a.D2 + b.D2, a.D3 + b.D3};
}

inline TSlopes operator-(const TSlopes& a, const TSlopes& b) {
    return {a.D1 - b.D1, a.D2 - b.D2, a.D3 - b.D3};
}

inline TSlopes operator*(long double factor, const TSlopes& a) {
    return {factor * a.D1, factor * a.D2, factor * a.D3};
}

// g(u) by the chain rule, g's derivatives at u in `g`. A constant argument gives a constant
// even where g' is infinite (SQRT(0) + X is smooth).
inline TSlopes Chain(const TSlopes& u, const TSlopes& g) {
    if (IsConstant(u)) return {};
    const long double u1 = u.D1;
    return {g.D1 * u1, g.D2 * u1 * u1 + g.D1 * u.D2,
            g.D3 * u1 * u1 * u1 + 3 * g.D2 * u1 * u.D2 + g.D1 * u.D3};
}

// The derivatives of a·b by Leibniz's rule.
inline TSlopes Leibniz(long double a, const TSlopes& da, long double b, const TSlopes& db) {
    return {da.D1 * b + a * db.D1, da.D2 * b + 2 * da.D1 * db.D1 + a * db.D2,
            da.D3 * b + 3 * da.D2 * db.D1 + 3 * da.D1 * db.D2 + a * db.D3};
}

inline TTaylor Apply(const TTaylor& u, long double value, const TSlopes& g) {
    return {value, Chain(u.D, g)};
}

inline TTaylor Times(const TTaylor& a, const TTaylor& b) {
    return {a.V * b.V, Leibniz(a.V, a.D, b.V, b.D)};
}

inline TTaylor Reciprocal(const TTaylor& a) {
    const long double r = 1 / a.V;
    return Apply(a, r, {-r * r, 2 * r * r * r, -6 * r * r * r * r});
}

// a / b with the value divided directly, as the language's operators divide; the derivatives
// of q = a / b from q b = a, with one division.
inline TTaylor Divided(const TTaylor& a, const TTaylor& b) {
    const long double r = 1 / b.V;
    const long double q = a.V * r;
    const long double q1 = (a.D.D1 - q * b.D.D1) * r;
    const long double q2 = (a.D.D2 - 2 * q1 * b.D.D1 - q * b.D.D2) * r;
    const long double q3 = (a.D.D3 - 3 * q2 * b.D.D1 - 3 * q1 * b.D.D2 - q * b.D.D3) * r;
    return {a.V / b.V, {q1, q2, q3}};
}

// e^t, whose value the caller already has from the plain function.
inline TTaylor ExpWith(const TTaylor& t, long double value) {
    return Apply(t, value, {value, value, value});
}

inline TTaylor Log(const TTaylor& a) {
    const long double r = 1 / a.V;
    return Apply(a, std::log(a.V), {r, -r * r, 2 * r * r * r});
}
