#pragma once

// Vertical logical pixels per inch of the primary screen, or the value a test set.
int screen_logical_ppi();
// The system's pixels per inch from what Qt reports: Qt's high-DPI scaling divides the system
// value by the device pixel ratio it applies, so 144 ppi shows as 72 at a ratio of 2.
int system_ppi(double scaled_dpi, double device_pixel_ratio);
// 0 removes the override.
void set_screen_ppi_override(int ppi);

class QWidget;
// Height in pixels of the screen a window is on (the primary one before it is shown).
int screen_height(const QWidget& window);

#include <QRect>

#include <cstdint>

// The old toolkit's twips: 1440 per inch, so 15 per pixel at 96 ppi and 12 at 120.
int twips_per_pixel();
// A length or a rectangle of a design given in twips, in whole pixels of this screen.
int twips_to_pixels(int twips);
QRect twips_rect(int left, int top, int width, int height);
// A window position in twips, kept within the 16 bits the settings hold.
int16_t pixels_to_twips(int pixels);
