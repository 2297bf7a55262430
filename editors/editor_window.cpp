#include "editors/editor_window.h"

#include "editors/editor_state.h"

#include <QLineEdit>
#include <QMdiSubWindow>

Editor::Editor() {
    setFixedSize(528, 456);
    Tone_Name = new QLineEdit(this);
    Tone_Name->setReadOnly(true);
    Tone_Name->setMaxLength(10);
    QFont f = Tone_Name->font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    Tone_Name->setFont(f);
}

void Editor::Form_Load() {
    if (sub_window())
        sub_window()->setWindowFlags(Qt::FramelessWindowHint);
    editors().Blink_Phase = 0;
}
