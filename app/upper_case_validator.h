#pragma once
// Turns whatever is typed into an edit into upper case.

#include <QValidator>

class TUpperCaseValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
