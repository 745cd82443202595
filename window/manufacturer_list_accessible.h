#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

// How assistive technology sees the manufacturer list: a combo box named by its
// accessible name and labelled by its label, whose text is its current entry.
//
// Qt's own combo box interface names the list by its current entry on Linux and
// offers that entry to screen readers in no other way: without a text or a
// selection over AT-SPI, Orca says "combo box" and not which manufacturer is
// picked. This one offers the entry as the list's read-only text.
//
// Factory for QAccessible::installFactory: the interface for a ManufacturerList,
// and none for any other object.
QAccessibleInterface* ManufacturerListAccessible(const QString& className, QObject* object);
