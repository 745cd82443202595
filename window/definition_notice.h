#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;

// Tells screen readers that the definition box has a new text, while the focus
// stays in the code field or on the manufacturer list.
//
// Orca reads out text that changes only in the control that has the focus; of
// other objects it reads notifications, when they come into view. So this is an
// empty widget of no size that assistive technology sees as a notification,
// named "DTC Definition" and described by the new text, shown afresh for every
// definition. It paints nothing and takes no input or focus.
class DefinitionNotice : public QWidget {
    Q_OBJECT

public:
    explicit DefinitionNotice(QWidget* parent);

    void Announce(const QString& definition);
};

// Factory for QAccessible::installFactory: the notification interface for a
// DefinitionNotice, and none for any other object.
QAccessibleInterface* DefinitionNoticeAccessible(const QString& className, QObject* object);
