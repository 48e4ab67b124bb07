#pragma once
// Turns the letters typed into an edit into capitals, as far as the formula's code page has
// them; other characters stay as typed, so that a message can name them.

#include <QValidator>

class TUpperCaseValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
