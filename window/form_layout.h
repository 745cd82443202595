#pragma once

// The main window's fixed placement: every position (left, top within the
// parent) and size, in pixels, in one place.

#include "window/pictures.h"

#include <QRect>
#include <QSize>

#include <array>

namespace form_layout {

inline constexpr QSize kClientSize{738, 471};

inline constexpr QRect kPanel1{0, 0, 738, 96};
inline constexpr QRect kImage1{0, 0, 739, 96};

inline constexpr QRect kPanel2{0, 96, 738, 375};
inline constexpr QRect kPanel3{10, 10, 718, 118};
inline constexpr QRect kImage2{24, 16, 183, 78};
// Image2's second line, "Enter DTC :", over which lies a second, empty label:
// each line names a control of its own.
inline constexpr QRect kImage2SecondLine{24, 55, 183, 39};
inline constexpr QRect kComboBox1{272, 26, 233, 21};
inline constexpr QRect kEdit1{272, 65, 233, 21};
inline constexpr QRect kPanel4{10, 128, 718, 41};
inline constexpr QRect kImage3{0, 16, 132, 27};
inline constexpr QRect kPanel5{10, 169, 718, 160};
inline constexpr QRect kMemo1{4, 4, 710, 152};
inline constexpr QRect kButton1{624, 339, 75, 25};

// The pictures, each drawn from ":/<name>.svg" to the size of its place.
struct PicturePlace {
    const char* name;
    QRect geometry;
    PictureGround ground;
};
inline constexpr PicturePlace kBanner{"banner", kImage1, PictureGround::Opaque};
inline constexpr PicturePlace kInputLabels{"input-labels", kImage2, PictureGround::Transparent};
inline constexpr PicturePlace kResultCaption{"result-caption", kImage3, PictureGround::Transparent};
inline constexpr std::array<PicturePlace, 3> kPictures{kBanner, kInputLabels, kResultCaption};

inline constexpr int kFormFontPixels = 11;
inline constexpr int kMemoFontPixels = 13;
inline constexpr int kCodeMaxLength = 5;
inline constexpr int kListVisibleEntries = 20;

}  // namespace form_layout
