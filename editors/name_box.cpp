#include "editors/name_box.h"

#include "core/tone_name_dialog.h"
#include "panel/editor_artwork.h"

#include <QLineEdit>

QLineEdit* Make_Name_Box(QWidget* editor) {
    auto* box = new QLineEdit(editor);
    box->setObjectName(QStringLiteral("Tone_Name"));
    box->setReadOnly(true);
    box->setMaxLength(10);
    // 8.25 points at 96 ppi, in pixels so the panel looks the same at 120 ppi.
    QFont f = box->font();
    f.setPixelSize(11);
    f.setBold(true);
    box->setFont(f);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setCursor(Qt::IBeamCursor);
    Use_Display_Look(*box);
    TName_Opens_From(box);
    return box;
}
