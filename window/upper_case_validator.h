#pragma once

#include <QValidator>

// Turns every letter typed or pasted into the field into upper case, one
// character for one, so the text's length never changes.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
