#include "window/upper_case_validator.h"

QValidator::State UpperCaseValidator::validate(QString& input, int& position) const {
    for (qsizetype index = 0; index < input.size();) {
        const QChar unit = input[index];
        const bool pairStarts = unit.isHighSurrogate() && index + 1 < input.size() &&
                                input[index + 1].isLowSurrogate();
        if (pairStarts) {
            index += 2;
        } else if (unit.isSurrogate()) {
            input.remove(index, 1);
            if (position > index) {
                --position;
            }
        } else {
            input[index] = unit.toUpper();
            ++index;
        }
    }
    return Acceptable;
}
