#include "editors/editor_juno_window.h"

#include "core/tone_name_dialog.h"
#include "panel/editor_artwork.h"

#include <QLabel>
#include <QLineEdit>

Editor_Juno::Editor_Juno() {
    setFixedSize(528, 456);
    Tone_Name = new QLineEdit(this);
    Tone_Name->setReadOnly(true);
    Tone_Name->setMaxLength(10);
    QFont f = Tone_Name->font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    Tone_Name->setFont(f);
    Use_Display_Look(*Tone_Name);
    TName_Opens_From(Tone_Name);
    PictureEnv = new QLabel(this);
    PictureEnv->hide();
}
