#pragma once
#include <QString>

// Makes the font in a file usable by its face name for this process; 0 on failure.
int AddFontResourceA(const QString& path);
// Releases a font added from the same path; 0 on failure.
int RemoveFontResourceA(const QString& path);
// The code of the last failure of the two calls above (2: file not found, 13: not a font).
int GetLastError();
