#include "window_driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

WindowDriver::WindowDriver(TForm1::DatabaseOpener openDatabase)
    : form_(std::make_unique<TForm1>(std::move(openDatabase))) {
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

template <typename Widget>
Widget* WindowDriver::Find(const char* name) const {
    auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

QComboBox* WindowDriver::List() const { return Find<QComboBox>("ComboBox1"); }
QLineEdit* WindowDriver::Field() const { return Find<QLineEdit>("Edit1"); }
QPlainTextEdit* WindowDriver::Box() const { return Find<QPlainTextEdit>("Memo1"); }
QPushButton* WindowDriver::ExitButton() const { return Find<QPushButton>("Button1"); }

std::vector<std::string> WindowDriver::ListedManufacturers() const {
    std::vector<std::string> manufacturers;
    for (int index = 0; index < List()->count(); ++index) {
        manufacturers.push_back(
            List()->itemData(index, TForm1::kManufacturerBytesRole).toByteArray().toStdString());
    }
    return manufacturers;
}

void WindowDriver::Select(const std::string& manufacturer) const {
    const QByteArray bytes(manufacturer.data(), static_cast<qsizetype>(manufacturer.size()));
    List()->setCurrentIndex(List()->findData(bytes, TForm1::kManufacturerBytesRole));
}

void WindowDriver::Retype(const QString& keys) const {
    Field()->setFocus();
    QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field(), Qt::Key_Backspace);
    QTest::keyClicks(Field(), keys);
}

QString WindowDriver::Shown() const { return Box()->toPlainText(); }
