/*
 * Loads font files into this process through Qt's application-font database. Each added path's
 * font id is kept in `added` so that removal by path can find it. A failure stores a code in
 * last_error, which a success leaves unchanged.
 */
#include "platform/font_resource.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

namespace {
QHash<QString, int> added; // path -> application font id
int last_error = 0;
} // namespace

int AddFontResourceA(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        last_error = 2;
        return 0;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        last_error = 13;
        return 0;
    }
    added.insert(path, id);
    return 1;
}

int RemoveFontResourceA(const QString& path) {
    const auto it = added.find(path);
    if (it == added.end() || !QFontDatabase::removeApplicationFont(it.value())) {
        last_error = 2;
        return 0;
    }
    added.erase(it);
    return 1;
}

int GetLastError() {
    return last_error;
}
