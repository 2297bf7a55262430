#include "platform/screen.h"

#include <QRect>

#include <gtest/gtest.h>

// With whole-number scaling Qt reports the system's resolution divided by the ratio it scales
// by; the start-up must see the system's own figure to accept or name it.
TEST(Screen, SystemPpiUndoesQtScaling) {
    const struct {
        double scaled_dpi, ratio;
        int ppi;
    } cases[] = {
        {96, 1, 96},   // 100 %
        {120, 1, 120}, // 125 % rounds to a ratio of 1
        {72, 2, 144},  // 150 % rounds to 2: named as 144, not 72
        {96, 2, 192},  // 200 %
    };
    for (const auto& c : cases)
        EXPECT_EQ(system_ppi(c.scaled_dpi, c.ratio), c.ppi) << c.scaled_dpi << " x " << c.ratio;
}

// A window far right on a wide desktop must not wrap to a negative position in the settings.
TEST(Screen, PixelsToTwipsStaysWithinSixteenBits) {
    set_screen_ppi_override(96);
    const struct {
        int pixels;
        int16_t twips;
    } cases[] = {
        {0, 0},          {100, 1500},   {-3, -45},
        {2184, 32760},   {2200, 32767}, // 33000 twips: past the largest, not wrapped
        {-2200, -32768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixels_to_twips(c.pixels), c.twips) << c.pixels;
    set_screen_ppi_override(0);
}

// A window is reachable while the user can take it by its title bar: partly out of the area is
// fine, its title bar above the area or only a sliver of it inside is not.
TEST(Screen, TitleBarReachable) {
    const QRect area(0, 0, 800, 600);
    const struct {
        QRect window;
        bool reachable;
    } cases[] = {
        {{10, 10, 300, 200}, true},
        {{-250, 10, 300, 200}, true},  // 50 pixels of its title bar show
        {{-260, 10, 300, 200}, false}, // 40 do not make a grip
        {{760, 10, 300, 200}, false},
        {{700, 500, 300, 200}, true},   // its lower right part hangs out
        {{10, 590, 300, 200}, false},   // title bar cut by the bottom edge
        {{10, -5, 300, 200}, false},    // title bar above the top
        {{-2184, 40, 300, 200}, false}, // the place of a screen that is gone
        {{10, 10, 20, 10}, true},       // a small window needs to show whole
        {{790, 10, 20, 10}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(title_bar_reachable(c.window, area), c.reachable)
            << c.window.x() << ", " << c.window.y();
}
