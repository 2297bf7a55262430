#pragma once
#include <QString>

// The display font file beside the program.
QString display_font_path();

// Makes the display font available and gives its face to both editors' name boxes.
void Display_Font_Init();
// Releases the display font at exit, reporting a failure.
void Display_Font_Remove();
