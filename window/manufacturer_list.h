#pragma once

#include <QComboBox>
#include <QString>

// The manufacturer list. It drops down as a plain scrolling list of at most
// maxVisibleItems() entries in every style: styles that drop a list down as a
// menu ignore the entry limit, and a style sheet asks for a plain list instead.
// Only the dropped-down list depends on that style sheet, and setting it costs
// more than making the other widgets of the window, so it is set the first
// time the list drops down rather than at start-up.
class ManufacturerList : public QComboBox {
    Q_OBJECT

public:
    explicit ManufacturerList(QWidget* parent);

    void showPopup() override;

private:
    // Tells assistive technology that the list's text, its current entry, has
    // changed from the one before.
    void AnnounceEntry(const QString& entry);

    QString announcedEntry_;
};
