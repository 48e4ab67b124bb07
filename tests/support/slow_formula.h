#pragma once
// The slowest kind of formula a user can type, for the tests and benchmarks of a window that
// must stay alive: each "~P" makes up to a thousand passes of a binomial coefficient, and ';'
// gives it side effects, so that a pass evaluates it in order. 254 characters take about 0.9 ms
// an evaluation, the longest text E1 takes (32 766) more than a tenth of a second.

#include <cstddef>
#include <string>

// "0;999+1000~P~P…", as long as fits in `length` characters.
inline std::string SlowFormula(std::size_t length) {
    std::string formula = "0;999+1000";
    while (formula.size() + 2 <= length)
        formula += "~P";
    return formula;
}
