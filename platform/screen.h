#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

class QWidget;

// Vertical logical pixels per inch of the primary screen, or the value a test set.
int screen_logical_ppi();
// The system's pixels per inch from what Qt reports: Qt's high-DPI scaling divides the system
// value by the device pixel ratio it applies, so 144 ppi shows as 72 at a ratio of 2.
int system_ppi(double scaled_dpi, double device_pixel_ratio);
// 0 removes the override.
void set_screen_ppi_override(int ppi);
// Before the application object exists: Qt scales by whole steps only, so 125 % keeps a ratio of
// 1 and the pixel artwork is drawn at its pixel size at 96 and 120 ppi.
void use_whole_step_scaling();

// Height in pixels of the screen a window is on (the primary one before it is shown).
int screen_height(const QWidget& window);

// Where a window opens: the remembered place when the user can take the window by its title bar
// there, else the default place. A top-level window must be reachable on a screen, a child window
// in the part of its parent that a screen shows; a child of a parent not shown yet keeps its place.
QPoint visible_place(const QWidget& window, QPoint remembered, QPoint default_place);
// Whether enough of the title bar of a window of this rectangle lies inside the area to grab it.
bool title_bar_reachable(const QRect& window, const QRect& area);

// The old toolkit's twips: 1440 per inch, so 15 per pixel at 96 ppi and 12 at 120.
int twips_per_pixel();
// A length or a rectangle of a design given in twips, in whole pixels of this screen.
int twips_to_pixels(int twips);
QRect twips_rect(int left, int top, int width, int height);
// A window position in twips, kept within the 16 bits the settings hold.
int16_t pixels_to_twips(int pixels);
