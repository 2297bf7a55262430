#pragma once
#include <QString>

// Plays the user at the next file dialog that opens while events run: types the path and
// presses OK, or presses Cancel when the path is empty. Needed where the program waits for the
// dialog inside the handler under test.
void answer_file_dialog(const QString& path);
