// Placeholder derivatives of the special keywords until their own implementation is in.
#include "keyword_derivatives.h"

TKeywordDerivatives SpecialKeywordDerivatives(int, double, double) {
    return {};
}

TKeywordDerivatives GammaDerivatives(double, double) {
    return {};
}
