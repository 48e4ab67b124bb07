/*
 * Chooses round distances between axis ticks and writes the tick numbers. A step is 1, 2 or 5
 * times a power of ten, and the label and graph-paper functions recover its power or leading digit
 * from the step alone.
 */
#include "layers/ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The decimals a step of 1, 2 or 5 times 10^k needs: -k when k is negative.
int DecimalsOf(double step) {
    // The 1e-9 keeps a logarithm that falls just short of a whole number from being floored one
    // too low. A step of 0.05 gives floor(-1.30) = -2, so 2 decimals.
    return std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
}

// The leading digit of a step, 1, 2 or 5.
double Mantissa(double step) {
    return std::round(step / std::pow(10.0, std::floor(std::log10(step) + 1e-9)));
}

} // namespace

double TickStep(double pixelsPerUnit, double leastPixels) {
    // Written as a negation so that NaN also gives 1.
    if (!(pixelsPerUnit > 0 && leastPixels > 0)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(leastPixels / pixelsPerUnit)));
    // For 50 pixels per unit and at least 40 pixels, power is 0.1; 0.1, 0.2 and 0.5 give 5, 10 and
    // 25 pixels, so 10 * 0.1 = 1 is returned.
    for (const double mantissa : std::array{1.0, 2.0, 5.0, 10.0, 20.0}) {
        const double step = mantissa * power;
        if (step * pixelsPerUnit >= leastPixels * (1 - 1e-12)) return step;
    }
    return 20 * power;
}

std::string TickLabel(double value, double step, char decimalMark) {
    const int decimals = std::min(DecimalsOf(step), 15);
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    // snprintf returns the length it wanted, which may exceed the buffer, or a negative number on
    // failure; 63 characters fit before the terminator.
    std::string label(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 63)));
    if (label.find_first_not_of("-0.") == std::string::npos) return "0"; // no "-0,00"
    std::replace(label.begin(), label.end(), '.', decimalMark);
    return label;
}

double PaperStep(double step) {
    // Keeps the paper's lines on round numbers: 2 is parted into 0.5, 5 into 1 and 1 into 0.2.
    return Mantissa(step) == 2 ? step / 4 : step / 5;
}
