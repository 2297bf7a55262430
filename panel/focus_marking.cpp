#include "panel/focus_marking.h"

#include "core/editor_state.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

namespace {

const char* pointer_name(const QString& tag) {
    if (tag == QLatin1String("kn1"))
        return "DCO1_Tune_Knopf";
    if (tag == QLatin1String("kn2"))
        return "DCO2_Tune_Knopf";
    if (tag == QLatin1String("kn2f"))
        return "DCO2_FTune_Knopf";
    if (tag == QLatin1String("kn2fp"))
        return "UDTune_Knopf";
    if (tag == QLatin1String("knh"))
        return "Tune_Knopf";
    return nullptr;
}

void relight_patch_leds() {
    QWidget* patch = find_loaded_form(QStringLiteral("Patch"));
    if (!patch)
        return;
    if (Pic_Box* at =
            find_control(patch, QStringLiteral("After_Touch"), editors().After_Touch_Index))
        at->setPicture(LED(1));
    if (Pic_Box* km = find_control(patch, QStringLiteral("Key_Mode"), editors().Key_Mode_Index))
        km->setPicture(LED(1));
}

} // namespace

Pic_Box* knob_pointer_of(Pic_Box* control, const QString& tag_lower) {
    const char* name = pointer_name(tag_lower);
    if (!control || !name)
        return nullptr;
    if (control->Name() == QLatin1String(name))
        return control;
    return find_control(owning_form(control), QString::fromLatin1(name));
}

void Control_Got_Focus(Pic_Box* current) {
    if (auto* window = qobject_cast<Form*>(owning_form(current)))
        window->activate_now();
    // The old toolkit always had a focused control whose lost-focus step took the mark off; in
    // Qt the focus may rest outside the panel, so the marked control is released here too.
    if (panel().Current_Control != current)
        Focus_Off();
    panel().Current_Control = current;
}

void Focus_Off() {
    Panel_State& s = panel();
    Pic_Box* c = live_control(s.Current_Control.data());
    if (!c)
        return;
    const QString tag = c->Tag.toLower();
    if (tag == QLatin1String("bl")) {
        c->setPicture(Buttons(0));
    } else if (tag == QLatin1String("br")) {
        c->setPicture(Buttons(2));
    } else if (tag == QLatin1String("bm")) {
        c->setPicture(Buttons(6));
    } else if (Pic_Box* pointer = knob_pointer_of(c, tag)) {
        pointer->setPicture(Buttons(4));
    } else if (tag == QLatin1String("led")) {
        c->setPicture(LED(0));
        if (editors().Patch_Window_Open == Flag_On)
            relight_patch_leds();
    }
    s.Knob_Last_X = 0;
}
