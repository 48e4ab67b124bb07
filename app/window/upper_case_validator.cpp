/*
 * Capitalises the edit's text in place and accepts it, keeping the cursor within the result.
 */
#include "upper_case_validator.h"

#include "qtgraph/text_encoding.h"

#include <algorithm>

QValidator::State TUpperCaseValidator::validate(QString& input, int& position) const {
    input = UpperCasedFormula(input);
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}
