#pragma once

// Vertical logical pixels per inch of the primary screen, or the value a test set.
int screen_logical_ppi();
// 0 removes the override.
void set_screen_ppi_override(int ppi);

#include <QRect>

// The old toolkit's twips: 1440 per inch, so 15 per pixel at 96 ppi and 12 at 120.
int twips_per_pixel();
// A length or a rectangle of a design given in twips, in whole pixels of this screen.
int twips_to_pixels(int twips);
QRect twips_rect(int left, int top, int width, int height);
