#include "window/definition_notice.h"

#include <QAccessibleWidget>

DefinitionNotice::DefinitionNotice(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("DTC Definition"));
    hide();
}

void DefinitionNotice::Announce(const QString& definition) {
    if (definition.isEmpty()) {
        return;  // the box is only emptied on the way to its next text
    }
    setAccessibleDescription(definition);
    // Coming into view is what a screen reader reads a notification on.
    hide();
    show();
}

QAccessibleInterface* DefinitionNoticeAccessible(const QString& className, QObject* object) {
    auto* notice = qobject_cast<DefinitionNotice*>(object);
    if (className != QLatin1String("DefinitionNotice") || notice == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(notice, QAccessible::Notification);
}
