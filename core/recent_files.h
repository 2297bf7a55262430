#pragma once

#include <QString>

#include <functional>

// The four tone files and the four sequence files used last; index 0 is the most recent.
// An empty text is an empty slot, and empty slots may stand between full ones.
struct Recent_Files {
    QString Recent_Tone[4];
    QString Recent_Seq[4];
};

Recent_Files& recent();
void recent_reset();

using File_Test = std::function<bool(const QString&)>;

// Empties the slots whose files are gone (in place), then puts the path at the top; a path
// already in slots 1 to 3 moves up, one in slot 4 or a new one pushes slot 4 out. Paths that
// differ only in case are the same entry where the file system ignores case.
void recent_add(QString (&list)[4], const QString& path, const File_Test& exists);

// At start-up: drops the slots whose files are gone and closes up the rest in their order.
void recent_compact(QString (&list)[4], const File_Test& exists);

// "&1 " and the path, with any "&" of the path shown as itself.
QString recent_caption(int index, const QString& path);

void Recent_Tone_Add(const QString& path);
void Recent_Seq_Add(const QString& path);

// Run by the settings reader once it has read the eight slots.
void Recent_Files_Startup();
