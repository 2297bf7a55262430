// The JX-8P editor's activation and the focus blinker: the editor's timer makes the focused
// control of every panel window flash, so it runs while the window is hidden too.
#include "core/editor_state.h"
#include "core/help_topics.h"
#include "editors/editor_window.h"
#include "panel/focus_marking.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

void Editor::Form_Activate() {
    editors().Blink_Phase = 0;
    panel().Current_Control = DCO1_Range;
}

void Editor::Form_Deactivate() {
    Focus_Off();
}

void Editor::Timer1_Timer() {
    auto& e = editors();
    e.Blink_Phase += 1;
    if (e.Blink_Phase > 1)
        e.Blink_Phase = 0;
    Blink_Focus();
}

void Editor::Blink_Focus() {
    Pic_Box* current = live_control(panel().Current_Control.data());
    if (!current)
        return;
    const int ph = editors().Blink_Phase;
    const QString& tag = current->Tag;
    if (tag == QLatin1String("bl")) {
        current->setPicture(Buttons(ph));
    } else if (tag == QLatin1String("br")) {
        current->setPicture(Buttons(2 + ph));
    } else if (tag == QLatin1String("bm")) {
        current->setPicture(Buttons(6 + ph));
    } else if (tag == QLatin1String("kn1") || tag == QLatin1String("kn2") ||
               tag == QLatin1String("kn2f") || tag == QLatin1String("kn2fp") ||
               tag == QLatin1String("knh")) {
        // The pointer of the focused knob, which lies in the knob's own window: a closed window
        // is never brought back by blinking.
        if (Pic_Box* pointer = current->Knob_Pointer)
            pointer->setPicture(Buttons(4 + ph));
    } else if (tag == QLatin1String("led")) {
        current->setPicture(LED(ph));
    }
    editors().Help_Topic_Index = help::Help_Topic_Index_For(current->HelpContextID);
}
