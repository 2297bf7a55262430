#pragma once
#include <QString>

// The display font file beside the program.
QString display_font_path();

class QLineEdit;

// Makes the display font available; false after a reported failure.
bool Display_Font_Init();
// Gives a name box the display font's face.
void Use_Display_Font(QLineEdit& box);
// Releases the display font at exit, reporting a failure.
void Display_Font_Remove();
