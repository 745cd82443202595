#include "support/named_case.h"
#include "window/form_layout.h"
#include "window/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ::PrintTo;

class PictureTest : public testing::TestWithParam<form_layout::PicturePlace> {
protected:
    QString Name() const { return QString::fromLatin1(GetParam().name); }
    QSize Size() const { return GetParam().geometry.size(); }
};

// The build's copy is the picture the SVG draws at pixel density 1, pixel for
// pixel, in the same format.
TEST_P(PictureTest, BakedCopyIsTheSvgDrawnAtDensityOne) {
    const QImage baked = BakedPicture(Name(), Size()).toImage();
    ASSERT_FALSE(baked.isNull());
    EXPECT_EQ(baked, RenderPicture(Name(), Size(), 1.0, GetParam().ground).toImage());
}

// Another size, or another pixel density, is drawn from the SVG instead.
TEST_P(PictureTest, OtherSizeOrDensityIsDrawnFromTheSvg) {
    const QSize other = Size() + QSize(1, 1);
    EXPECT_TRUE(BakedPicture(Name(), other).isNull());
    EXPECT_EQ(Picture(Name(), other, 1.0, GetParam().ground).size(), other);

    const QPixmap sharp = Picture(Name(), Size(), 2.0, GetParam().ground);
    EXPECT_EQ(sharp.size(), Size() * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
}

// Test names allow letters, digits and underscores only.
std::string TestName(const testing::TestParamInfo<form_layout::PicturePlace>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Window, PictureTest, testing::ValuesIn(form_layout::kPictures),
                         TestName);

}  // namespace
