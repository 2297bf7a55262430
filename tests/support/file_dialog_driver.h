#pragma once
#include <QStringList>

// Plays the user at the file dialog that opens next while events run: for each path in turn,
// types it and presses OK, or presses Cancel for an empty one; stops when the dialog has closed
// or the paths are used up. Needed where the program waits for the dialog inside the handler
// under test.
void answer_file_dialog_each(const QStringList& paths);

// One answer: the path and OK, or Cancel for an empty path.
inline void answer_file_dialog(const QString& path) {
    answer_file_dialog_each(QStringList{path});
}
