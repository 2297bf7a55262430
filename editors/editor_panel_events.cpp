// The JX-8P editor's parameter controls: the five panel events of each control and the rules
// by which keys and drags become parameter bytes and control positions.
#include "core/editor_state.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "editors/knob_gestures.h"
#include "panel/focus_marking.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/knob_pointers.h"
#include "panel/panel_state.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

#include <QLineEdit>

using Control_Kind = Editor::Control_Kind;

namespace {

uint8_t stored(int p) {
    return tones().Tone_Data[p];
}

// A press shows and sends the stored byte again; one of 128 or more (which no panel gesture
// makes) is taken as 127, so the instrument never gets it.
int pressed(int p) {
    return jx8p::clamp_byte(stored(p));
}

} // namespace

void Editor::wire_panel_events() {
    for (const Param_Control& pc : params_) {
        Pic_Box* c = pc.control;
        const int p = pc.p, top = pc.top, bottom = pc.bottom;
        c->LostFocus = [] { Focus_Off(); };
        switch (pc.kind) {
        case Control_Kind::Slider:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [=](int& key, int) { Slider_Key(c, top, bottom, p, key); };
            c->MouseDown = [=](int, int, float, float) { Set_Param(p, pressed(p)); };
            c->MouseMove = [=](int button, int, float, float y) {
                if (button > 0)
                    Slider_Drag(c, top, bottom, p, y);
            };
            break;
        case Control_Kind::Lever:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [=](int& key, int) { Switch_Key(c, top, bottom, p, key); };
            c->MouseMove = [=](int button, int, float, float y) {
                if (button > 0)
                    Switch_Drag(c, top, bottom, p, y);
            };
            break;
        case Control_Kind::Toggle:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [this](int& key, int) {
                if (jx8p::vca_toggle_key(key))
                    VCA_Mode_Toggle();
                Send_Param(58);
                tones().Tone_Saved = false;
            };
            c->MouseDown = [this](int, int, float, float) {
                VCA_Mode_Toggle();
                Send_Param(58);
                tones().Tone_Saved = false;
            };
            break;
        case Control_Kind::Coarse_Knob:
        case Control_Kind::Fine_Knob: {
            // Body and pointer handle alike; the pointer is what blinks and turns.
            const bool fine = pc.kind == Control_Kind::Fine_Knob;
            Pic_Box* pointer = c->findChild<Pic_Box*>(c->Name() + QStringLiteral("_Knopf"));
            for (Pic_Box* part : {c, pointer}) {
                part->LostFocus = [] { Focus_Off(); };
                part->GotFocus = [pointer] { Control_Got_Focus(pointer); };
                part->KeyDown = [=](int& key, int) {
                    if (fine)
                        FTune_Key(key);
                    else
                        Tune_Key(p, key);
                };
                part->MouseDown = [=](int, int, float, float) { Set_Param(p, pressed(p)); };
                part->MouseMove = [=](int button, int, float x, float) {
                    if (button <= 0)
                        return;
                    if (fine)
                        FTune_Drag(x);
                    else
                        Tune_Drag(p, x);
                };
            }
            break;
        }
        }
    }
}

void Editor::Slider_Key(Pic_Box* control, int top, int bottom, int p, int KeyCode) {
    if (const auto w = jx8p::slider_key_value(stored(p), KeyCode))
        Set_Param(p, *w);
    Slider_Position(control, top, bottom, p);
}

void Editor::Switch_Key(Pic_Box* control, int top, int bottom, int p, int KeyCode) {
    if (const auto v = jx8p::switch_key_value(p, stored(p), KeyCode))
        Set_Param(p, *v);
    Switch_Position(control, top, bottom, p);
}

void Editor::Slider_Drag(Pic_Box* control, int top, int bottom, int p, float Y) {
    Set_Param(p, jx8p::slider_drag_value(stored(p), Y));
    Slider_Position(control, top, bottom, p);
}

void Editor::Switch_Drag(Pic_Box* control, int top, int bottom, int p, float Y) {
    auto& e = editors();
    const int d = jx8p::switch_drag_value(stored(p), Y);
    tones().Tone_Data[p] = static_cast<uint8_t>(d);
    Switch_Position(control, top, bottom, p);
    if (jx8p::switch_drag_sends(e.Last_Drag_Param, e.Last_Drag_Value, p, d))
        Send_Param(p);
    tones().Tone_Saved = false;
    e.Last_Drag_Value = static_cast<int16_t>(d);
    e.Last_Drag_Param = static_cast<int16_t>(p);
}

void Editor::Slider_Position(Pic_Box* control, int, int bottom, int p) {
    control->setTop(jx8p::slider_top(bottom, stored(p)));
}

void Editor::Switch_Position(Pic_Box* control, int top, int, int p) {
    if (const auto t = jx8p::switch_top(top, p, stored(p)))
        control->setTop(*t);
}

void Editor::Tune_Key(int p, int KeyCode) {
    const int s = jx8p::coarse_key_semitones(Tune_Disp(stored(p)), KeyCode);
    panel().Knob_Disp = s;
    Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Coarse_Degrees);
    Set_Param(p, Tune_Value(s));
}

void Editor::FTune_Key(int KeyCode) {
    Set_Param(20, Turn_Fine_Knob(tones().Tone_Data[20], jx8p::fine_key_value(stored(20), KeyCode)));
}

void Editor::Tune_Drag(int p, float X) {
    auto& pn = panel();
    const auto step = jx8p::coarse_drag_step(Tune_Disp(stored(p)), X, pn.Knob_Last_X);
    pn.Knob_Last_X = step.last_x;
    pn.Knob_Disp = step.value;
    Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Coarse_Degrees);
    Set_Param(p, Tune_Value(step.value));
}

void Editor::FTune_Drag(float X) {
    Set_Param(20, Turn_Fine_Knob(tones().Tone_Data[20], Fine_Knob_Drag(stored(20), X)));
}

void Editor::VCA_Mode_Toggle() {
    const auto step = jx8p::vca_toggle(stored(58));
    VCA_Mode->setTop(VCA_Mode->Top() + step.top_delta);
    tones().Tone_Data[58] = static_cast<uint8_t>(step.value);
}
