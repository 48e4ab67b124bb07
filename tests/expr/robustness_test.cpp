// No formula, however long, deep or malformed, crashes, hangs or leaves the defined values.
#include "eval_limits.h"
#include "formula_case.h"

#include <random>
#include <string>

namespace {

// Gives an empty string when times is 0 or negative, as the loop body then never runs.
std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct NestingCase {
    std::string name;
    std::string formula;
    double expected;
    TEvalStatus status;
};

// Nesting deeper than MaxNestingDepth reads as if the formula ended before the opener
// that is too deep.
TEST(Nesting, DeepFormulasEndWithASyntaxError) {
    const int limit = MaxNestingDepth;
    // In "sums inside" each accepted bracket contributes its 1 and the rest of the text is
    // dropped, so the value equals the limit. Missing closing brackets are no error by themselves:
    // "functions at the limit" has none and ends with esOk.
    const NestingCase cases[] = {
        {"at the limit", Repeat("(", limit) + "X" + Repeat(")", limit), 3, esOk},
        {"functions at the limit", Repeat("ABS(", limit) + "X", 3, esOk},
        {"one too deep", Repeat("(", limit + 1) + "X" + Repeat(")", limit + 1), 0, esSyntax},
        {"30000 brackets", Repeat("(", 30000), 0, esSyntax},
        {"value so far", "1+" + Repeat("(", 30000) + "X", 1, esSyntax},
        {"sums inside", Repeat("(1+", 30000), limit, esSyntax},
        {"functions", Repeat("SIN(", 30000), 0, esSyntax},
        {"absolute values", Repeat("|", 30000), 0, esSyntax},
        {"integer parts", Repeat("[0-", 30000), 0, esSyntax},
        {"negated brackets", Repeat("-(", 30000), 0, esSyntax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFormula({c.formula, 3, c.expected, c.status});
    }
}

// Random formulas over the whole alphabet: every evaluation ends with a defined status.
TEST(Robustness, RandomFormulasEndWithAStatus) {
    // One evaluator serves all rounds, so P and the random state left by one formula carry over
    // into the next.
    TEvaluator evaluator;
    const std::string pieces[] = {
        "X",    "1",    "0",    "2.5",  ".",    "9999999999", "(",          ")",     "[",
        "]",    "|",    "+",    "-",    "*",    "/",          "%",          "~",     "^",
        "\\",   "#",    "&",    "<",    ">",    ";",          ",",          " ",     "P",
        "PI",   "PHI",  "Q",    "R",    "K",    "K3",         "\xC9",       "\xB7",  "\xE9",
        "E",    "SIN(", "TAN(", "INT(", "LOG(", "WP(",        "EXPP(",      "TIME(", "ARSINH(",
        "SQR(", "W(",   "LO(",  "Y",    "x",    "1E5",        "2147483646", "(-X^",
    };
    // The fixed seed repeats the same formulas on each run with a given standard library; the
    // distributions may map the numbers differently in another one.
    std::mt19937 random(20261216);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 40);
    const double abscissas[] = {0, -1, 0.5, 1e19, -1e300};
    for (int round = 0; round < 20000; ++round) {
        std::string formula;
        for (int n = length(random); n > 0; --n)
            formula += pieces[pick(random)];
        SCOPED_TRACE(formula);
        for (const double x : abscissas) {
            evaluator.EvaluateFormula(formula, x);
            // The value is ignored; the check relies on esRange being the highest status, so a
            // status added after it would need a new bound here. ASSERT stops at the first failure
            // instead of reporting up to 100000 evaluations.
            ASSERT_LE(evaluator.State.EvalStatus, esRange);
        }
    }
}

} // namespace
