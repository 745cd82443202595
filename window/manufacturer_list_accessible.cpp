#include "window/manufacturer_list_accessible.h"

#include "window/manufacturer_list.h"

#include <QAccessibleWidget>

namespace {

class ListInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListInterface(ManufacturerList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Entry() : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            List()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The current entry as read-only text, with no caret and no selection.
    QString text(int start, int end) const override { return Entry().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Entry().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    ManufacturerList* List() const { return static_cast<ManufacturerList*>(widget()); }
    QString Entry() const { return List()->currentText(); }
};

}  // namespace

QAccessibleInterface* ManufacturerListAccessible(const QString& className, QObject* object) {
    auto* list = qobject_cast<ManufacturerList*>(object);
    if (className != QLatin1String("ManufacturerList") || list == nullptr) {
        return nullptr;
    }
    return new ListInterface(list);
}
