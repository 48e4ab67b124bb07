/*
 * Upper-cases input in place, keeps the cursor inside it and accepts everything.
 */
#include "upper_case_validator.h"

#include <algorithm>

QValidator::State TUpperCaseValidator::validate(QString& input, int& position) const {
    input = input.toUpper();
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}
