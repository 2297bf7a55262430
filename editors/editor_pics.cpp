#include "editors/editor_layout.h"

#include "editors/editor_window.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QLineEdit>

namespace {

void Place(Pic_Box* c, int left, int top, int width, int height) {
    c->setHeight(height);
    c->setLeft(left);
    c->setTop(top);
    c->setWidth(width);
}

// The normal picture of a control by its tag.
const QPixmap& normal_picture(const QString& tag) {
    if (tag == QLatin1String("bl"))
        return Buttons(0);
    if (tag == QLatin1String("br"))
        return Buttons(2);
    if (tag == QLatin1String("bm"))
        return Buttons(6);
    return Buttons(8);
}

} // namespace

void Editor_Pics() {
    Editor& e = form<Editor>();

    e.Keys_Pic->setPicture(Buttons(9));
    e.ED_Seq_Start->setPicture(Button_Up3D());
    e.ED_Seq_Stop->setPicture(Button_Up3D());
    // Sliders and levers at the lowest stop of their travel, the value 0; knob bodies below.
    for (const Editor::Param_Control& row : e.parameter_table()) {
        row.control->setPicture(normal_picture(row.control->Tag));
        if (row.rule->redraw != jx8p::Redraw::Knob)
            Place(row.control, row.rule->left, row.rule->bottom, jx8p::Cap_Size, jx8p::Cap_Size);
    }
    for (Pic_Box* pointer : {e.DCO1_Tune_Knopf, e.DCO2_Tune_Knopf, e.DCO2_FTune_Knopf}) {
        pointer->setPicture(Buttons(4));
        Place(pointer, 12, 6, 4, 4);
    }
    for (const Editor::Fixed_Control& f : e.fixed_table()) {
        if (auto* box = qobject_cast<Pic_Box*>(f.control))
            Place(box, f.loaded.x(), f.loaded.y(), f.loaded.width(), f.loaded.height());
        else
            f.control->setGeometry(f.loaded);
    }
    e.ED_Seq_Start_Pic->setLeft(3);
    e.ED_Seq_Start_Pic->setTop(3);
    e.ED_Seq_Stop_Pic->setLeft(3);
    e.ED_Seq_Stop_Pic->setTop(3);
}
