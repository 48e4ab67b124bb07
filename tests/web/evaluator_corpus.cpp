// Prints the formulas of the differential tests as input for `vellorind-eval --batch`: lines
// X<TAB>FORMULA, evaluated in one run so that P and the random numbers carry over from line to
// line. The batch takes only finite abscissas, so infinities and NaN are left out.
#include "language_formulas.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<double> FiniteAbscissas() {
    std::vector<double> xs;
    for (const double x : Abscissas)
        if (std::isfinite(x)) xs.push_back(x);
    return xs;
}

void PrintLine(double x, const std::string& formula) {
    std::printf("%.17g\t%s\n", x, formula.c_str());
}

} // namespace

int main() {
    const auto xs = FiniteAbscissas();
    for (const auto& formula : QuirkFormulas())
        for (const double x : xs)
            PrintLine(x, formula);
    // Sequences as the differential test draws them: repeated texts among new ones.
    TFormulaGenerator generator(20261218);
    std::vector<std::string> recent;
    for (int step = 0; step < 12000; ++step) {
        const bool again = !recent.empty() && generator.Pick(3) == 0;
        const std::string formula =
            again
                ? recent[static_cast<std::size_t>(generator.Pick(static_cast<int>(recent.size())))]
                : generator.Formula();
        if (!again) recent.push_back(formula);
        if (recent.size() > 24) recent.erase(recent.begin());
        for (int i = 0; i < 3; ++i)
            PrintLine(xs[static_cast<std::size_t>(generator.Pick(static_cast<int>(xs.size())))],
                      formula);
    }
}
