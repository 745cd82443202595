#include "window/manufacturer_list.h"

#include <QAccessible>

namespace {
const QString kPlainListStyle = QStringLiteral("combobox-popup: 0;");
}  // namespace

ManufacturerList::ManufacturerList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, &ManufacturerList::AnnounceEntry);
}

void ManufacturerList::showPopup() {
    if (styleSheet() != kPlainListStyle) {
        setStyleSheet(kPlainListStyle);
    }
    QComboBox::showPopup();
}

void ManufacturerList::AnnounceEntry(const QString& entry) {
    QAccessibleTextUpdateEvent changed(this, 0, announcedEntry_, entry);
    QAccessible::updateAccessibility(&changed);
    announcedEntry_ = entry;
}
