#pragma once
#include "app/main_window.h"

#include <QAction>
#include <QMenu>

#include <array>

// The main window's menus and entries, found by the names they carry: its menus are its own.
inline QMenu* main_menu(const char* name) {
    return polvane().findChild<QMenu*>(QString::fromLatin1(name));
}

inline QAction* menu_item(const char* name) {
    return polvane().findChild<QAction*>(QString::fromLatin1(name));
}

// The four entries of recent files below File > Tone ("SYX") or File > Sequence ("Seq").
inline std::array<QAction*, 4> recent_items(const char* kind) {
    std::array<QAction*, 4> items{};
    for (int i = 0; i < 4; ++i)
        items[i] = polvane().findChild<QAction*>(
            QStringLiteral("Menu_File_%1_%2").arg(QLatin1String(kind)).arg(i + 1));
    return items;
}
