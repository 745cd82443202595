#pragma once

#include <QValidator>

// Turns every letter typed or pasted into the field into upper case, one
// UTF-16 unit for one: a letter whose capital takes more units, and every
// letter beyond the BMP, stays as it is. Half of a character, which the
// field's length limit leaves when it cuts a text between the two units of a
// pair, is dropped.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
