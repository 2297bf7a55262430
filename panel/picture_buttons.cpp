#include "panel/picture_buttons.h"

#include "panel/panel_controls.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <array>

namespace {

// The buttons whose label moves with the face; any other button only changes
// its face.
constexpr std::array<const char*, 13> labelled_buttons = {
    "FD_Button_Delete",   "FD_Button_Newdir",    "FD_Button_Updir",    "Seq_Start",
    "Seq_Stop",           "ED_Seq_Start",        "ED_Seq_Stop",        "FD_SEQ_Button_Start",
    "FD_SEQ_Button_Stop", "FD_SYX_Button_Start", "FD_SYX_Button_Stop", "Osc_Start",
    "Osc_Stop",
};

void place_label(QWidget* window, const QString& label_name, int offset) {
    if (Pic_Box* label = find_control(window, label_name)) {
        label->setTop(offset);
        label->setLeft(offset);
    }
}

void move_label(Pic_Box& button, int offset) {
    const QString name = button.Name();
    bool listed = false;
    for (const char* n : labelled_buttons)
        listed = listed || name == QLatin1String(n);
    if (!listed)
        return;
    const QString label = name + QStringLiteral("_Pic");
    if (name == QLatin1String("ED_Seq_Start") || name == QLatin1String("ED_Seq_Stop")) {
        // Both tone editors show the same sequence buttons.
        place_label(find_loaded_form(QStringLiteral("Editor")), label, offset);
        place_label(find_loaded_form(QStringLiteral("Editor_Juno")), label, offset);
        return;
    }
    place_label(&button, label, offset);
}

void move_dialog_label(Pic_Box& button, int left, int top) {
    const QString name = button.Name();
    if (name != QLatin1String("FD_Button_Ok") && name != QLatin1String("FD_Button_Cancel"))
        return;
    if (Pic_Box* label = find_control(&button, name + QStringLiteral("_Pic"))) {
        label->setLeft(left);
        label->setTop(top);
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
    move_label(button, 4);
}

void Button_Up(Pic_Box& button) {
    button.setPicture(Button_Up3D());
    move_label(button, 3);
}

void Button_Dlg_Down(Pic_Box& button) {
    button.setPicture(Dlg2_Dn());
    move_dialog_label(button, 7, 6);
}

void Button_Dlg_Up(Pic_Box& button) {
    button.setPicture(Dlg2_Up());
    move_dialog_label(button, 6, 5);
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
