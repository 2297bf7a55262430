#include "editors/editor_juno_window.h"

#include "editors/name_box.h"

#include <QLabel>

Editor_Juno::Editor_Juno() {
    setFixedSize(528, 456);
    Tone_Name = Make_Name_Box(this);
    PictureEnv = new QLabel(this);
    PictureEnv->hide();
}
