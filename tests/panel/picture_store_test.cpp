/*
 * Checks the pictures the panel store hands out. Each must have its exact size at a device pixel
 * ratio of 1, and each highlighted button may differ from its partner only where black pixels turn
 * red. Further tests pin where lever grips sit, keep the knob pointer on the knob face at every
 * angle, and check the LED colours, the keyboard's key counts and that pressed faces differ from
 * released ones. is_red and runs classify pixels for these checks.
 */
#include "panel/picture_store.h"

#include <QImage>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Loose thresholds, so any strong red counts, not one exact colour.
bool is_red(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Runs of at least min_width pixels along row y of img for which pick holds.
int runs(const QImage& img, int y, bool (*pick)(QRgb), int min_width = 1) {
    int count = 0, width = 0;
    // The loop goes one step past the last column, so a run that reaches the right edge is still
    // closed and counted. For picks at x 0 to 2 and 5 to 6 with min_width 3, the count is 1.
    for (int x = 0; x <= img.width(); ++x) {
        if (x < img.width() && pick(img.pixel(x, y))) {
            ++width;
            continue;
        }
        if (width >= min_width)
            ++count;
        width = 0;
    }
    return count;
}

} // namespace

// Every size is listed by hand, and the ratio of 1 makes the pixel coordinates used in the later
// tests address the picture's own pixels.
TEST(PictureStore, EveryPictureHasItsExactSize) {
    struct Row {
        const char* name;
        const QPixmap& pic;
        QSize size;
    };
    const Row rows[] = {
        {"Buttons(0)", Buttons(0), {16, 16}},
        {"Buttons(1)", Buttons(1), {16, 16}},
        {"Buttons(2)", Buttons(2), {16, 16}},
        {"Buttons(3)", Buttons(3), {16, 16}},
        {"Buttons(4)", Buttons(4), {4, 4}},
        {"Buttons(5)", Buttons(5), {4, 4}},
        {"Buttons(6)", Buttons(6), {16, 16}},
        {"Buttons(7)", Buttons(7), {16, 16}},
        {"Buttons(8)", Buttons(8), {28, 26}},
        {"Buttons(9)", Buttons(9), {41, 20}},
        {"Buttons(10)", Buttons(10), {41, 20}},
        {"LED(0)", LED(0), {14, 14}},
        {"LED(1)", LED(1), {14, 14}},
        {"LED(2)", LED(2), {14, 14}},
        {"LED(3)", LED(3), {14, 14}},
        {"LED(4)", LED(4), {14, 14}},
        {"LED(5)", LED(5), {14, 14}},
        {"Button_Up3D", Button_Up3D(), {20, 20}},
        {"Button_Dn3D", Button_Dn3D(), {20, 20}},
        {"Dlg2_Up", Dlg2_Up(), {63, 32}},
        {"Dlg2_Dn", Dlg2_Dn(), {63, 32}},
        {"Dlg2_Ok", Dlg2_Ok(), {51, 20}},
        {"Dlg2_Cancel", Dlg2_Cancel(), {51, 20}},
        {"Start_Enabled", Start_Enabled(), {14, 14}},
        {"Start_Disabled", Start_Disabled(), {14, 14}},
        {"Stop_Enabled", Stop_Enabled(), {14, 14}},
        {"Stop_Disabled", Stop_Disabled(), {14, 14}},
        {"Seq_Keys(0)", Seq_Keys(0), {38, 12}},
        {"Seq_Keys(1)", Seq_Keys(1), {38, 12}},
        {"Seq_Keys(2)", Seq_Keys(2), {38, 12}},
        {"Seq_Keys(3)", Seq_Keys(3), {38, 12}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.pic.size(), r.size) << r.name;
        EXPECT_EQ(r.pic.devicePixelRatio(), 1.0) << r.name;
    }
}

// The focus blinker swaps a control between the two: the highlight may only turn the grip,
// line or dot red, never move or reshape anything.
TEST(PictureStore, AHighlightedPictureDiffersFromItsPartnerOnlyInItsRedElement) {
    // Pairs 0 and 1, 2 and 3, 4 and 5, 6 and 7: each even index is the normal look and the next
    // one its highlighted partner.
    for (int n : {0, 2, 4, 6}) {
        SCOPED_TRACE(n);
        const QImage normal = Buttons(n).toImage(), lit = Buttons(n + 1).toImage();
        int changed = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                if (normal.pixel(x, y) == lit.pixel(x, y))
                    continue;
                ++changed;
                EXPECT_TRUE(is_red(lit.pixel(x, y))) << x << "," << y;
                EXPECT_LT(qRed(normal.pixel(x, y)), 90)
                    << x << "," << y; // black in the normal look
            }
        // An identical pair would pass every pixel check, so at least one pixel must change.
        EXPECT_GT(changed, 0);
    }
}

// The grip's centre is the mean x of its red pixels. 7.5 is the middle of a 16-pixel-wide picture,
// whose columns run from 0 to 15.
TEST(PictureStore, LeverGripsSitLeftAndRightOfCentre) {
    auto grip_centre_x = [](const QImage& img) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (is_red(img.pixel(x, y))) {
                    sum += x;
                    ++count;
                }
        // With no red pixel it gives -1, which passes the left check but fails the right one.
        return count ? sum / count : -1.0;
    };
    EXPECT_LT(grip_centre_x(Buttons(1).toImage()), 7.5);
    EXPECT_GT(grip_centre_x(Buttons(3).toImage()), 7.5);
}

// The pointer's top left moves on a circle of 5 pixels around (12, 10) inside the body; the whole
// 4x4 pointer must land on the knob's face, never on its rim or outside it.
TEST(PictureStore, TheKnobFaceHoldsThePointerAtEveryAngle) {
    const QImage body = Buttons(8).toImage();
    // The face colour is read at one point of the body, and every pointer pixel must match it
    // exactly.
    const QRgb face = body.pixel(14, 12);
    for (int degrees = -150; degrees <= 150; degrees += 3) {
        // Adding 90 degrees makes 0 degrees point straight up. For -150: a is -60 degrees, 5·cos
        // gives 2.5, which rounds to 2, so left is 10; 5·sin gives -4.33, which rounds to -4, so
        // top is 14. The pointer then covers x 10 to 13 and y 14 to 17.
        const double a = (degrees + 90) * M_PI / 180;
        const int left = 12 - static_cast<int>(std::nearbyint(5 * std::cos(a)));
        const int top = 10 - static_cast<int>(std::nearbyint(5 * std::sin(a)));
        for (int y = top; y < top + 4; ++y)
            for (int x = left; x < left + 4; ++x)
                ASSERT_EQ(body.pixel(x, y), face) << degrees << " deg at " << x << "," << y;
    }
}

TEST(PictureStore, LedsShowTheirColours) {
    // One pixel near the LED's middle stands for its colour: 1 red, 2 blue, 3 green, and 4 red and
    // green over blue. 0 and 5 must be darker than 1 and differ from each other.
    auto centre = [](int i) { return LED(i).toImage().pixel(9, 9); };
    EXPECT_GT(qRed(centre(1)), 2 * qGreen(centre(1)));
    EXPECT_GT(qBlue(centre(2)), 2 * qRed(centre(2)));
    EXPECT_GT(qGreen(centre(3)), 2 * qRed(centre(3)));
    EXPECT_GT(qRed(centre(4)), 2 * qBlue(centre(4)));
    EXPECT_GT(qGreen(centre(4)), 2 * qBlue(centre(4)));
    for (int dark : {0, 5})
        EXPECT_LT(qGray(centre(dark)), qGray(centre(1)));
    EXPECT_NE(LED(0).toImage(), LED(5).toImage());
}

// Row 16 crosses only white keys, counted as runs of grey above 200. Row 7 crosses the black keys,
// counted as dark runs at least 3 pixels wide, so narrower dark runs do not count.
TEST(PictureStore, TheAuditionKeyboardHasTenWhiteAndSevenBlackKeys) {
    for (int i : {9, 10}) {
        const QImage keys = Buttons(i).toImage();
        EXPECT_EQ(runs(keys, 16, [](QRgb c) { return qGray(c) > 200; }), 10) << i;
        EXPECT_EQ(runs(
                      keys, 7, [](QRgb c) { return qGray(c) < 60; }, 3),
                  7)
            << i;
    }
    EXPECT_NE(Buttons(9).toImage(), Buttons(10).toImage());
}

// Seq_Keys pairs 0 with 2 and 1 with 3.
TEST(PictureStore, PressedFacesDifferFromReleasedOnes) {
    EXPECT_NE(Button_Up3D().toImage(), Button_Dn3D().toImage());
    EXPECT_NE(Dlg2_Up().toImage(), Dlg2_Dn().toImage());
    EXPECT_NE(Start_Enabled().toImage(), Start_Disabled().toImage());
    EXPECT_NE(Stop_Enabled().toImage(), Stop_Disabled().toImage());
    for (int i : {0, 1})
        EXPECT_NE(Seq_Keys(i).toImage(), Seq_Keys(i + 2).toImage());
}
