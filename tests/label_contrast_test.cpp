// The label pictures as they show on screen: drawn in the palette's text colour
// on the window's face, legible in light and dark colour schemes, with no
// fringe of another colour around their letters, also after the colour scheme
// changes while the window is open.
#include "support/fixture_files.h"
#include "support/named_case.h"
#include "support/window_driver.h"
#include "window/main_window.h"
#include "window/pictures.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using ::PrintTo;

QPalette LightScheme() { return QApplication::style()->standardPalette(); }

// The main colours of KDE's Breeze Dark scheme.
QPalette DarkScheme() {
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, QColor(0xfc, 0xfc, 0xfc));
    }
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    return dark;
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(QColor colour) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(QColor one, QColor other) {
    const double lighter = std::max(Luminance(one), Luminance(other));
    const double darker = std::min(Luminance(one), Luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// How a picture looks on screen: its ground (the colour most of it shows), its
// ink (the colour farthest from the ground), and the pixels that are neither
// the ground, the ink nor a blend of the two.
struct LabelColours {
    QColor ground;
    QColor ink;
    int strayPixels = 0;
};

LabelColours ReadColours(const QImage& shot) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            ++counts[shot.pixel(x, y) | 0xff000000];
        }
    }
    LabelColours colours;
    colours.ground = QColor(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first);
    double farthest = -1;
    for (const auto& [rgb, count] : counts) {
        const double distance = std::abs(Luminance(QColor(rgb)) - Luminance(colours.ground));
        if (distance > farthest) {
            farthest = distance;
            colours.ink = QColor(rgb);
        }
    }
    // A blend lies on the line from the ground to the ink, between the two.
    const double span[3] = {double(colours.ink.red() - colours.ground.red()),
                            double(colours.ink.green() - colours.ground.green()),
                            double(colours.ink.blue() - colours.ground.blue())};
    const double spanSquared = span[0] * span[0] + span[1] * span[1] + span[2] * span[2];
    for (const auto& [rgb, count] : counts) {
        const double offset[3] = {double(qRed(rgb) - colours.ground.red()),
                                  double(qGreen(rgb) - colours.ground.green()),
                                  double(qBlue(rgb) - colours.ground.blue())};
        const double share =
            spanSquared == 0 ? 0
                             : (offset[0] * span[0] + offset[1] * span[1] + offset[2] * span[2]) /
                                   spanSquared;
        double worst = 0;
        for (int channel = 0; channel < 3; ++channel) {
            worst = std::max(worst, std::abs(offset[channel] - share * span[channel]));
        }
        if (worst > 3 || share < -0.02 || share > 1.02) {
            colours.strayPixels += count;
        }
    }
    return colours;
}

enum class SchemeChange { BeforeTheWindowOpens, WhileTheWindowIsOpen };

struct SchemeCase {
    const char* name;
    QPalette (*scheme)();
    SchemeChange when;
};

// Changes the application's palette from inside the event loop, as a change of
// the desktop's colour scheme arrives, and waits until the window has taken it
// on: Qt passes it on to the widgets through the event loop.
bool ChangeSchemeWhileRunning(const QPalette& scheme, const QWidget& window) {
    bool taken = false;
    QTimer::singleShot(0, [&] {
        QApplication::setPalette(scheme);
        taken = QTest::qWaitFor([&] {
            return window.palette().color(QPalette::WindowText) ==
                   scheme.color(QPalette::WindowText);
        });
        QApplication::exit();
    });
    QApplication::exec();
    return taken;
}

class LabelContrastTest : public testing::TestWithParam<SchemeCase> {
protected:
    void SetUp() override { original_ = QApplication::palette(); }
    void TearDown() override {
        window_.reset();
        QApplication::setPalette(original_);
    }

    void Open() {
        window_ =
            std::make_unique<WindowDriver>([this] { return CodeDatabase(folder_ / "bus.db"); });
    }

    QImage Shot(const char* label) const {
        const auto* picture = window_->Form().findChild<QLabel*>(QString::fromLatin1(label));
        EXPECT_NE(picture, nullptr) << label;
        // Only what shows: the result caption reaches below its panel's edge.
        const QRect shown = picture->visibleRegion().boundingRect();
        return window_->Form().grab(shown.translated(picture->mapTo(&window_->Form(), QPoint())))
            .toImage();
    }

    TempFolder folder_;
    QPalette original_;
    std::unique_ptr<WindowDriver> window_;
};

TEST_P(LabelContrastTest, LabelsStandOutFromTheFaceWithNoFringe) {
    if (GetParam().when == SchemeChange::BeforeTheWindowOpens) {
        QApplication::setPalette(GetParam().scheme());
        Open();
    } else {
        const bool dark = GetParam().scheme() == DarkScheme();
        QApplication::setPalette(dark ? LightScheme() : DarkScheme());
        Open();
        window_->Form().grab();  // the labels drawn once in the other scheme
        ASSERT_TRUE(ChangeSchemeWhileRunning(GetParam().scheme(), window_->Form()));
    }
    const QPalette scheme = GetParam().scheme();
    for (const char* label : {"Image2", "Image3"}) {
        SCOPED_TRACE(label);
        const LabelColours colours = ReadColours(Shot(label));
        EXPECT_EQ(colours.ground, scheme.color(QPalette::Button)) << "the window's face";
        EXPECT_EQ(colours.ink, scheme.color(QPalette::WindowText));
        EXPECT_GE(Contrast(colours.ink, colours.ground), 4.5);
        EXPECT_EQ(colours.strayPixels, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, LabelContrastTest,
    testing::Values(SchemeCase{"Light", &LightScheme, SchemeChange::BeforeTheWindowOpens},
                    SchemeCase{"Dark", &DarkScheme, SchemeChange::BeforeTheWindowOpens},
                    SchemeCase{"DarkWhileOpen", &DarkScheme, SchemeChange::WhileTheWindowIsOpen},
                    SchemeCase{"LightWhileOpen", &LightScheme, SchemeChange::WhileTheWindowIsOpen}),
    kCaseName);

// A label lands on a surface of another pixel density (another screen, or a
// picture of the window taken at that density): its picture is drawn anew at
// that density, not the one it was first drawn at, scaled.
TEST(LabelDensityTest, LabelIsDrawnAtTheDensityItIsPaintedAt) {
    TempFolder folder;
    WindowDriver window([&folder] { return CodeDatabase(folder / "bus.db"); });
    auto* label = window.Form().findChild<QLabel*>(QStringLiteral("Image2"));
    ASSERT_NE(label, nullptr);
    window.Form().grab();  // painted once at the window's own density

    QPixmap shown(label->size() * 2);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::transparent);
    label->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

    QPixmap expected(label->size() * 2);
    expected.setDevicePixelRatio(2);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.drawPixmap(0, 0,
                           InkedPicture(QStringLiteral("input-labels"), label->size(), 2,
                                        label->palette().color(QPalette::WindowText)));
    }
    EXPECT_EQ(shown.toImage(), expected.toImage());
}

}  // namespace
