#include "window/upper_case_validator.h"

QValidator::State UpperCaseValidator::validate(QString& input, int&) const {
    for (QChar& character : input) {
        character = character.toUpper();
    }
    return Acceptable;
}
