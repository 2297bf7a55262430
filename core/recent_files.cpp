#include "core/recent_files.h"

#include "core/main_window.h"
#include "core/tone_files.h"

#include <QAction>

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

void update_tone_menu() {
    if (Polvane* w = polvane_if_exists())
        Recent_Menu_Update(lists.Recent_Tone, w->Menu_File_SYX_Trenn_1, w->Menu_File_SYX_N);
}

void update_seq_menu() {
    if (Polvane* w = polvane_if_exists())
        Recent_Menu_Update(lists.Recent_Seq, w->Menu_File_Seq_Trenn_1, w->Menu_File_Seq_N);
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
    if (p.isEmpty())
        return;
    int shift_from;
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
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 ").arg(index) + shown;
}

void Recent_Menu_Update(const QString (&list)[4], QAction* separator,
                        QAction* const (&entries)[4]) {
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const bool full = !list[i].isEmpty();
        any = any || full;
        if (full)
            entries[i]->setText(recent_caption(i + 1, list[i]));
        entries[i]->setVisible(full);
    }
    separator->setVisible(any);
}

void Recent_Tone_Add(const QString& path) {
    recent_add(lists.Recent_Tone, path, File_Exists);
    update_tone_menu();
}

void Recent_Seq_Add(const QString& path) {
    recent_add(lists.Recent_Seq, path, File_Exists);
    update_seq_menu();
}

void Recent_Files_Startup() {
    recent_compact(lists.Recent_Tone, File_Exists);
    recent_compact(lists.Recent_Seq, File_Exists);
    update_tone_menu();
    update_seq_menu();
}
