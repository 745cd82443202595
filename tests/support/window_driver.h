#pragma once

// The real window on the offscreen platform, driven as a user drives it: its
// components found by their names, keys typed into the code field.

#include "window/main_window.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class WindowDriver {
public:
    // Creates the window over the database the opener returns, shows it and
    // waits until it is active.
    explicit WindowDriver(TForm1::DatabaseOpener openDatabase);

    TForm1& Form() const { return *form_; }
    QComboBox* List() const;
    QLineEdit* Field() const;
    QPlainTextEdit* Box() const;
    QPushButton* ExitButton() const;

    // Each entry's manufacturer exactly as the database holds it.
    std::vector<std::string> ListedManufacturers() const;
    // Selects the entry holding these bytes, as the program selects the first
    // one: no pick, so nothing is looked up.
    void Select(const std::string& manufacturer) const;
    // Empties the field the way a user would, then types the keys one by one.
    void Retype(const QString& keys) const;
    QString Shown() const;

private:
    template <typename Widget>
    Widget* Find(const char* name) const;

    std::unique_ptr<TForm1> form_;
};
