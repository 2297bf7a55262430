#include "panel/focus_marking.h"

#include "core/editor_state.h"
#include "core/notifier.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

namespace {

// A knob's body and its pointer carry the knob's tag and mark its focus on the pointer.
bool is_knob_tag(const QString& tag_lower) {
    for (const char* knob : {"kn1", "kn2", "kn2f", "kn2fp", "knh"})
        if (tag_lower == QLatin1String(knob))
            return true;
    return false;
}

} // namespace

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
    } else if (is_knob_tag(tag)) {
        if (Pic_Box* pointer = c->Knob_Pointer)
            pointer->setPicture(Buttons(4));
    } else if (tag == QLatin1String("led")) {
        c->setPicture(LED(0));
        if (editors().Patch_Window_Open == Flag_On)
            emit notifier().led_mark_removed();
    }
    s.Knob_Last_X = 0;
}
