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

const QPixmap* Normal_Picture(const Pic_Box& control) {
    const QString tag = control.Tag.toLower();
    if (tag == QLatin1String("bl"))
        return &Buttons(0);
    if (tag == QLatin1String("br"))
        return &Buttons(2);
    if (tag == QLatin1String("bm"))
        return &Buttons(6);
    if (tag == QLatin1String("led"))
        return &LED(0);
    if (is_knob_tag(tag))
        return &Buttons(control.Knob_Pointer == &control ? 4 : 8);
    return nullptr;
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
    Pic_Box* marked = is_knob_tag(tag) ? c->Knob_Pointer.data() : c;
    if (const QPixmap* normal = marked ? Normal_Picture(*marked) : nullptr)
        marked->setPicture(*normal);
    if (tag == QLatin1String("led") && editors().Patch_Window_Open == Flag_On)
        emit notifier().led_mark_removed();
    s.Knob_Last_X = 0;
}
