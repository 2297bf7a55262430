#include "panel/picture_buttons.h"

#include "panel/panel_controls.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

namespace {

// The labels its window gave the button move with its face; a button without any (the
// sequencer's New, which its window draws itself) only changes its face. A label of a window
// that has closed is left alone.
void move_labels(Pic_Box& button, int left, int top) {
    for (const QPointer<Pic_Box>& label : button.Labels) {
        if (Pic_Box* shown = live_control(label.data())) {
            shown->setTop(top);
            shown->setLeft(left);
        }
    }
}

bool tag_is_zero(const Pic_Box& box) {
    bool ok = false;
    const double v = box.Tag.trimmed().toDouble(&ok);
    return ok && v == 0;
}

} // namespace

void Button_Down(Pic_Box& button) {
    button.setPicture(Button_Dn3D());
    move_labels(button, 4, 4);
}

void Button_Up(Pic_Box& button) {
    button.setPicture(Button_Up3D());
    move_labels(button, 3, 3);
}

void Button_Dlg_Down(Pic_Box& button) {
    button.setPicture(Dlg2_Dn());
    move_labels(button, 7, 6);
}

void Button_Dlg_Up(Pic_Box& button) {
    button.setPicture(Dlg2_Up());
    move_labels(button, 6, 5);
}

void CB_Click(Pic_Box& box) {
    if (!box.Enabled())
        return;
    if (tag_is_zero(box))
        CB_Set(box);
    else
        CB_Reset(box);
}

void CB_Set(Pic_Box& box) {
    if (!box.Enabled())
        return;
    box.setPicture(LED(3));
    box.Tag = QStringLiteral("3");
}

void CB_Reset(Pic_Box& box) {
    if (!box.Enabled())
        return;
    box.setPicture(LED(0));
    box.Tag = QStringLiteral("0");
}

void CB_Enable(Pic_Box& box) {
    bool ok = false;
    int n = box.Tag.trimmed().toInt(&ok);
    // Tags hold 0, 1 or 3; anything else shows the dark LED rather than failing.
    if (!ok || n < 0 || n > 5)
        n = 0;
    box.setPicture(LED(n));
    box.setEnabled(true);
}

void CB_Disable(Pic_Box& box) {
    box.setPicture(LED(5));
    box.setEnabled(false);
}

void OB_Click(Pic_Array& group, int index) {
    if (!group.contains(index) || !group(index).Enabled())
        return;
    for (const auto& [i, member] : group.members()) {
        if (member->Enabled())
            member->setPicture(LED(0));
        member->Tag = QStringLiteral("0");
    }
    group(index).setPicture(LED(1));
    group(index).Tag = QStringLiteral("1");
}

void OB_Disable(Pic_Box& box) {
    CB_Disable(box);
}

void OB_Disable_All(Pic_Array& group) {
    for (const auto& [i, member] : group.members())
        OB_Disable(*member);
}
