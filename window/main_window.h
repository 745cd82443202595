#pragma once

// The program's one window: the banner, the manufacturer list, the code field,
// the definition box and the Exit button. Its handlers hand every decision to
// the lookup rules, which reach the window through the CodeView it implements.

#include "lookup/code_database.h"
#include "lookup/lookup_rules.h"

#include <QWidget>

#include <functional>
#include <optional>

class BevelPanel;
class DefinitionNotice;
class PictureLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget, private CodeView {
    Q_OBJECT

public:
    using DatabaseOpener = std::function<CodeDatabase()>;

    // Each list entry keeps its manufacturer's exact bytes beside the shown text.
    static constexpr int kManufacturerBytesRole = Qt::UserRole;

    // The program opens bus.db beside itself; tests hand in another opener.
    explicit TForm1(DatabaseOpener openDatabase = &CodeDatabase::OpenBesideProgram);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateComponents();
    void CreateLabels();
    void LimitSize();
    void CentreForm();
    void MatchFaceToButtons();
    void FormCreate();
    void Edit1Change();
    void ComboBox1Change();
    void Button1Click();

    std::string ManufacturerText() const override;
    std::string CodeText() const override;
    void ClearCode() override;
    void SetCodeHint(std::string_view hint) override;
    void ShowCodeHint() override;
    void ClearDefinition() override;
    void SetDefinition(std::string_view text) override;
    std::string DefinitionText() const override;

    DatabaseOpener openDatabase_;
    std::optional<CodeDatabase> database_;
    QString codeHint_;

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* Panel2 = nullptr;
    BevelPanel* Panel3 = nullptr;
    PictureLabel* Image2 = nullptr;
    QLabel* Image2SecondLine = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QWidget* Panel4 = nullptr;
    PictureLabel* Image3 = nullptr;
    BevelPanel* Panel5 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    DefinitionNotice* Memo1Notice = nullptr;
    QPushButton* Button1 = nullptr;
};
