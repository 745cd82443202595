#include "window/main_window.h"

#include "window/bevel_panel.h"
#include "window/definition_notice.h"
#include "window/display_text.h"
#include "window/form_font.h"
#include "window/form_layout.h"
#include "window/manufacturer_list.h"
#include "window/manufacturer_list_accessible.h"
#include "window/picture_label.h"
#include "window/pictures.h"
#include "window/upper_case_validator.h"

#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

namespace {

template <typename Widget>
Widget* Place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* PlacePicture(QWidget* parent, const char* name, const form_layout::PicturePlace& place) {
    auto* picture = Place<QLabel>(parent, name, place.geometry);
    picture->setPixmap(Picture(QString::fromLatin1(place.name), place.geometry.size(),
                               picture->devicePixelRatioF(), place.ground));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

PictureLabel* PlaceLabelPicture(QWidget* parent, const char* name,
                                const form_layout::PicturePlace& place) {
    auto* label = Place<PictureLabel>(parent, name, place.geometry);
    label->SetPicture(QString::fromLatin1(place.name));
    return label;
}

// How assistive technology sees the window's own kinds of widgets; once per run.
void InstallAccessibleFactories() {
    static const bool installed = [] {
        QAccessible::installFactory(&ManufacturerListAccessible);
        QAccessible::installFactory(&DefinitionNoticeAccessible);
        return true;
    }();
    static_cast<void>(installed);
}

QFont PixelFont(int pixels) {
    QFont font(FormFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

TForm1::TForm1(DatabaseOpener openDatabase)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openDatabase_(std::move(openDatabase)) {
    InstallAccessibleFactories();
    CreateComponents();
    FormCreate();
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::CreateComponents() {
    using namespace form_layout;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vantrel"));
    LimitSize();
    setFont(PixelFont(kFormFontPixels));
    MatchFaceToButtons();
    setAutoFillBackground(true);

    Panel1 = Place<QWidget>(this, "Panel1", kPanel1);
    Image1 = PlacePicture(Panel1, "Image1", kBanner);

    Panel2 = Place<QWidget>(this, "Panel2", kPanel2);
    Panel3 = Place<BevelPanel>(Panel2, "Panel3", kPanel3);
    Image2 = PlaceLabelPicture(Panel3, "Image2", kInputLabels);
    Image2SecondLine = Place<QLabel>(Panel3, "Image2SecondLine", kImage2SecondLine);

    ComboBox1 = Place<ManufacturerList>(Panel3, "ComboBox1", kComboBox1);
    ComboBox1->setMaxVisibleItems(kListVisibleEntries);
    ComboBox1->setAccessibleName(QStringLiteral("Select Manufacturer"));

    Edit1 = Place<QLineEdit>(Panel3, "Edit1", kEdit1);
    Edit1->setMaxLength(kCodeMaxLength);
    Edit1->setValidator(new UpperCaseValidator(Edit1));
    Edit1->setAccessibleName(QStringLiteral("Enter DTC"));
    Edit1->setText(QStringLiteral("P"));

    Panel4 = Place<QWidget>(Panel2, "Panel4", kPanel4);
    Image3 = PlaceLabelPicture(Panel4, "Image3", kResultCaption);

    Panel5 = Place<BevelPanel>(Panel2, "Panel5", kPanel5);
    Memo1 = Place<QPlainTextEdit>(Panel5, "Memo1", kMemo1);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(PixelFont(kMemoFontPixels));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(QStringLiteral("DTC Definition"));
    Memo1Notice = new DefinitionNotice(Panel5);
    Memo1Notice->setObjectName(QStringLiteral("Memo1Notice"));

    Button1 = Place<QPushButton>(Panel2, "Button1", kButton1);
    Button1->setText(QStringLiteral("E&xit"));
    Button1->setAutoDefault(true);  // Enter presses it while it has the focus

    CreateLabels();

    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, Memo1);
    setTabOrder(Memo1, Button1);
    ComboBox1->setFocus();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The pictures' texts for assistive technology, each label tied to the control
// it names. Image2 shows two lines that name two controls, and a label names
// one, so its second line has a label of its own laid over it. On Linux a
// drop-down list is named by its current entry and takes its label only from
// such a tie, never from its accessible name.
void TForm1::CreateLabels() {
    Image1->setAccessibleName(QStringLiteral("Vantrel"));
    Image2->setAccessibleName(QStringLiteral("Select Manufacturer :"));
    Image2->setBuddy(ComboBox1);
    Image2SecondLine->setAccessibleName(QStringLiteral("Enter DTC :"));
    Image2SecondLine->setBuddy(Edit1);
    Image3->setAccessibleName(QStringLiteral("DTC Definition:"));
    Image3->setBuddy(Memo1);
}

// The form keeps its size. Where a window manager makes the window larger all
// the same (maximised, full screen, tiled), the form stays in the middle of it.
void TForm1::LimitSize() {
    setMinimumSize(form_layout::kClientSize);
    // A Wayland compositor may make any window larger (weston does on its
    // maximise shortcut) and expects the very size it asked for, yet Qt 6.4
    // holds a window to its maximum size even then, which ends the program with
    // a protocol error. So there the window has no maximum size.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        setMaximumSize(form_layout::kClientSize);
    }
}

void TForm1::CentreForm() {
    using namespace form_layout;
    const QPoint margin((width() - kClientSize.width()) / 2, (height() - kClientSize.height()) / 2);
    Panel1->move(kPanel1.topLeft() + margin);
    Panel2->move(kPanel2.topLeft() + margin);
}

// The window's ground is the button face. Kept in step with the palette, so a
// change of colour scheme while the program runs reaches it too.
void TForm1::MatchFaceToButtons() {
    // A palette that sets the window's colour alone, so that every other colour
    // still follows the application's.
    QPalette face;
    bool matching = true;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        face.setColor(group, QPalette::Window, palette().color(group, QPalette::Button));
        matching = matching &&
                   palette().color(group, QPalette::Window) == face.color(group, QPalette::Window);
    }
    if (!matching) {
        setPalette(face);
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        MatchFaceToButtons();
    }
    QWidget::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    CentreForm();
    QWidget::resizeEvent(event);
}

void TForm1::FormCreate() {
    database_.emplace(openDatabase_());
    static_assert(kManufacturerBytesRole == Qt::UserRole, "addItem keeps its data in Qt::UserRole");
    for (const std::string& manufacturer : database_->Manufacturers()) {
        const QByteArray bytes(manufacturer.data(), static_cast<qsizetype>(manufacturer.size()));
        ComboBox1->addItem(DisplayText(manufacturer), bytes);
    }
    if (ComboBox1->count() > 0) {
        ComboBox1->setCurrentIndex(0);
    }
}

void TForm1::Edit1Change() {
    CodeChange(*this, *database_);
}

void TForm1::ComboBox1Change() {
    ManufacturerChange(*this, *database_);
}

void TForm1::Button1Click() {
    close();
}

std::string TForm1::ManufacturerText() const {
    return ComboBox1->currentData(kManufacturerBytesRole).toByteArray().toStdString();
}

std::string TForm1::CodeText() const {
    return Edit1->text().toStdString();
}

void TForm1::ClearCode() {
    Edit1->clear();
}

void TForm1::SetCodeHint(std::string_view hint) {
    codeHint_ = DisplayText(hint);
}

void TForm1::ShowCodeHint() {
    Edit1->setToolTip(codeHint_);
    Edit1->setAccessibleDescription(codeHint_);
}

void TForm1::ClearDefinition() {
    Memo1->clear();
}

void TForm1::SetDefinition(std::string_view text) {
    Memo1->setPlainText(DisplayText(text));
    Memo1Notice->Announce(Memo1->toPlainText());
}

std::string TForm1::DefinitionText() const {
    return Memo1->toPlainText().toStdString();
}
