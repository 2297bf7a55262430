#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
int ppi_override = 0;
}

int screen_logical_ppi() {
    if (ppi_override > 0)
        return ppi_override;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? system_ppi(screen->logicalDotsPerInchY(), screen->devicePixelRatio()) : 96;
}

int screen_height(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

int system_ppi(double scaled_dpi, double device_pixel_ratio) {
    return int(std::lround(scaled_dpi * device_pixel_ratio));
}

void set_screen_ppi_override(int ppi) {
    ppi_override = ppi;
}

int twips_per_pixel() {
    const int ppi = screen_logical_ppi();
    return ppi > 0 ? 1440 / ppi : 15;
}

int twips_to_pixels(int twips) {
    return twips / twips_per_pixel();
}

int16_t pixels_to_twips(int pixels) {
    const long twips = long(pixels) * twips_per_pixel();
    return static_cast<int16_t>(std::clamp<long>(twips, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                 twips_to_pixels(height));
}
