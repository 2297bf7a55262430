/*
 * Gives the JX-8P editor its pictures and pixel geometry when it loads. Each parameter control
 * takes its normal picture. Levers and sliders sit at their rule's bottom stop, knob pointers at
 * one spot inside their knob, and each fixed control in its loaded rectangle.
 */
#include "editors/editor_layout.h"

#include "editors/editor_window.h"
#include "panel/focus_marking.h"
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

} // namespace

void Editor_Pics() {
    Editor& e = form<Editor>();

    e.Keys_Pic->setPicture(Buttons(9));
    e.ED_Seq_Start->setPicture(Button_Up3D());
    e.ED_Seq_Stop->setPicture(Button_Up3D());
    // Sliders and levers at the lowest stop of their travel, the value 0; knob bodies below.
    for (const Editor::Param_Control& row : e.parameter_table()) {
        row.control->setPicture(*Normal_Picture(*row.control));
        if (row.rule->redraw != jx8p::Redraw::Knob)
            Place(row.control, row.rule->left, row.rule->bottom, jx8p::Cap_Size, jx8p::Cap_Size);
    }
    for (const Editor::Param_Control& row : e.parameter_table()) {
        if (Pic_Box* pointer = row.control->Knob_Pointer) {
            pointer->setPicture(*Normal_Picture(*pointer));
            // This is the same 4x4 spot at 12,6 inside the knob that the constructor gives.
            Place(pointer, 12, 6, 4, 4);
        }
    }
    for (const Editor::Fixed_Control& f : e.fixed_table()) {
        // A Pic_Box goes through Place; any other widget, such as the name box, takes its
        // rectangle directly.
        if (auto* box = qobject_cast<Pic_Box*>(f.control))
            Place(box, f.loaded.x(), f.loaded.y(), f.loaded.width(), f.loaded.height());
        else
            f.control->setGeometry(f.loaded);
    }
    // The start and stop pictures sit 3 pixels in from the left and top.
    e.ED_Seq_Start_Pic->setLeft(3);
    e.ED_Seq_Start_Pic->setTop(3);
    e.ED_Seq_Stop_Pic->setLeft(3);
    e.ED_Seq_Stop_Pic->setTop(3);
}
