#include "editors/editor_juno_window.h"

#include "editors/name_box.h"

#include <QLabel>
#include <QMdiSubWindow>

Editor_Juno::Editor_Juno() {
    setWindowTitle(QStringLiteral("Editor"));
    setFixedSize(528, 456);
    Tone_Name = Make_Name_Box(this);
    PictureEnv = new QLabel(this);
    PictureEnv->hide();
}

void Editor_Juno::Form_Load() {
    // Like the JX-8P editor: a panel without a border, so no close box can take it away for good.
    if (sub_window())
        sub_window()->setWindowFlags(Qt::FramelessWindowHint);
}
