#include "manufacturer_list.h"

namespace {
const QString kPlainListStyle = QStringLiteral("combobox-popup: 0;");
}  // namespace

ManufacturerList::ManufacturerList(QWidget* parent) : QComboBox(parent) {}

void ManufacturerList::showPopup() {
    if (styleSheet() != kPlainListStyle) {
        setStyleSheet(kPlainListStyle);
    }
    QComboBox::showPopup();
}
