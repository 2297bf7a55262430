/*
 * Converts between pixels and twips from the primary screen's pixels per inch, which tests can fix
 * through a file-wide override, and decides where a window opens. visible_place tries the
 * remembered position against each screen's available area, cut to the parent for a child window,
 * and keeps it when title_bar_reachable finds enough of the window's top strip inside one area.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
int ppi_override = 0;
// The strip along a window's top edge the user takes it by, and how much of it must show.
constexpr int Title_Strip_Height = 16;
constexpr int Grab_Width = 48;
} // namespace

int screen_logical_ppi() {
    // A positive override wins over any screen, so conversions stay fixed in tests.
    if (ppi_override > 0)
        return ppi_override;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, 96 ppi is assumed.
    return screen ? system_ppi(screen->logicalDotsPerInchY(), screen->devicePixelRatio()) : 96;
}

int screen_height(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

bool title_bar_reachable(const QRect& window, const QRect& area) {
    const QRect strip(window.topLeft(), QSize(std::max(window.width(), 1),
                                              std::clamp(window.height(), 1, Title_Strip_Height)));
    const QRect seen = strip & area;
    // The whole strip height must show and at least 48 pixels of its width, or all of it when
    // narrower: a 30-pixel-wide window needs all 30.
    return seen.height() == strip.height() && seen.width() >= std::min(strip.width(), Grab_Width);
}

QPoint visible_place(const QWidget& window, QPoint remembered, QPoint default_place) {
    const QRect wanted(remembered, window.frameGeometry().size());
    const QWidget* parent = window.isWindow() ? nullptr : window.parentWidget();
    if (parent && !parent->isVisible())
        return remembered;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return remembered;
    for (const QScreen* screen : screens) {
        QRect area = screen->availableGeometry();
        if (parent)
            area = parent->rect() & QRect(parent->mapFromGlobal(area.topLeft()), area.size());
        if (title_bar_reachable(wanted, area))
            return remembered;
    }
    return default_place;
}

int system_ppi(double scaled_dpi, double device_pixel_ratio) {
    return int(std::lround(scaled_dpi * device_pixel_ratio));
}

void set_screen_ppi_override(int ppi) {
    ppi_override = ppi;
}

void use_whole_step_scaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

int twips_per_pixel() {
    const int ppi = screen_logical_ppi();
    // Integer division: 120 ppi gives 12, 144 gives 10; a value that is not positive falls back to
    // 15.
    return ppi > 0 ? 1440 / ppi : 15;
}

int twips_to_pixels(int twips) {
    return twips / twips_per_pixel();
}

int16_t pixels_to_twips(int pixels) {
    // Computed in long and clamped to the int16_t range, so a large pixel count saturates instead
    // of wrapping.
    const long twips = long(pixels) * twips_per_pixel();
    return static_cast<int16_t>(std::clamp<long>(twips, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                 twips_to_pixels(height));
}
