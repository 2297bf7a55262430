/*
 * Keeps the recent tone and sequence lists, four slots each, most recent first. Adding a path
 * first empties the slots whose files are gone, then moves the path up or pushes it in at the top.
 * Start-up closes up the gaps. Each change to the shared lists is announced so the menus redraw.
 */
#include "core/recent_files.h"

#include "core/notifier.h"
#include "core/tone_files.h"

namespace {
Recent_Files lists;

// Two paths name the same file when the file system says so: ignoring case on Windows and
// macOS, exactly elsewhere, where "Brass.syx" and "brass.syx" are two files.
bool same_path(const QString& a, const QString& b) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

Recent_Files& recent() {
    return lists;
}
void recent_reset() {
    lists = Recent_Files{};
}

void recent_add(QString (&list)[4], const QString& path, const File_Test& exists) {
    const QString p = path.trimmed();
    for (QString& s : list)
        if (!exists(s))
            s.clear();
    // An empty or all-blank path only clears the slots whose files are gone.
    if (p.isEmpty())
        return;
    int shift_from;
    // With A,B,C,D and a path equal to C, shift_from is 2: C,A,B,D results. A new path shifts from
    // 3 and drops D.
    if (same_path(p, list[2]))
        shift_from = 2;
    else if (same_path(p, list[1]))
        shift_from = 1;
    else if (same_path(p, list[0]))
        return;
    else
        shift_from = 3;
    for (int i = shift_from; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = p;
}

void recent_compact(QString (&list)[4], const File_Test& exists) {
    QString kept[4];
    int n = 0;
    for (const QString& s : list)
        if (!s.isEmpty() && exists(s))
            kept[n++] = s;
    for (int i = 0; i < 4; ++i)
        list[i] = kept[i];
}

QString recent_caption(int index, const QString& path) {
    QString shown = path;
    // A single ampersand would mark a menu shortcut; doubled, it shows as itself.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 ").arg(index) + shown;
}

void Recent_Tone_Add(const QString& path) {
    recent_add(lists.Recent_Tone, path, File_Exists);
    emit notifier().recent_files_changed();
}

void Recent_Seq_Add(const QString& path) {
    recent_add(lists.Recent_Seq, path, File_Exists);
    emit notifier().recent_files_changed();
}

void Recent_Files_Startup() {
    recent_compact(lists.Recent_Tone, File_Exists);
    recent_compact(lists.Recent_Seq, File_Exists);
    emit notifier().recent_files_changed();
}
