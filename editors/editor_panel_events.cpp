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

using jx8p::Kind;

namespace {

// The current byte of parameter p. Every key and drag rule starts from it, so no control keeps its
// own copy of the value.
uint8_t stored(int p) {
    return tones().Tone_Data[p];
}

// A press shows and sends the stored byte again; one of 128 or more (which no panel gesture
// makes) is taken as 127, so the instrument never gets it.
int pressed(int p) {
    return jx8p::clamp_byte(stored(p));
}

} // namespace

// Gives each parameter control the handlers its kind needs. Each lambda holds a copy of its row
// (the control and rule pointers), so params_ may be copied later without harm. Form_Load calls
// this after Editor_Pics, once the knob pointers exist.
void Editor::wire_panel_events() {
    for (const Param_Control& row : params_) {
        Pic_Box* c = row.control;
        const int p = row.rule->p;
        // Every control clears the focus mark when it loses the focus; knob parts set this again
        // below.
        c->LostFocus = [] { Focus_Off(); };
        switch (row.rule->kind) {
        case Kind::Slider:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [this, row](int& key, int) { Slider_Key(row, key); };
            // A click on a slider changes nothing; it only shows and sends the stored byte again.
            c->MouseDown = [this, p](int, int, float, float) { Set_Param(p, pressed(p)); };
            c->MouseMove = [this, row](int button, int, float, float y) {
                // A move counts only while a button is held; hovering moves nothing.
                if (button > 0)
                    Slider_Drag(row, y);
            };
            break;
        // Levers have no MouseDown, so a click alone neither changes nor sends a lever.
        case Kind::Lever:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [this, row](int& key, int) { Switch_Key(row, key); };
            c->MouseMove = [this, row](int button, int, float, float y) {
                if (button > 0)
                    Switch_Drag(row, y);
            };
            break;
        case Kind::Toggle:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [this, row, p](int& key, int) {
                // Any key sends the byte and clears the saved flag; only keys accepted by
                // vca_toggle_key flip the mode.
                if (jx8p::vca_toggle_key(key))
                    VCA_Mode_Toggle(row);
                Send_Param(p);
                tones().Tone_Saved = false;
            };
            c->MouseDown = [this, row, p](int, int, float, float) {
                VCA_Mode_Toggle(row);
                Send_Param(p);
                tones().Tone_Saved = false;
            };
            break;
        case Kind::Coarse_Knob:
        case Kind::Fine_Knob: {
            // Body and pointer handle alike; the pointer is what blinks and turns.
            const bool fine = row.rule->kind == Kind::Fine_Knob;
            Pic_Box* pointer = c->Knob_Pointer;
            for (Pic_Box* part : {c, pointer}) {
                part->LostFocus = [] { Focus_Off(); };
                // Both the body and the pointer hand the pointer to Control_Got_Focus.
                part->GotFocus = [pointer] { Control_Got_Focus(pointer); };
                part->KeyDown = [this, row, fine](int& key, int) {
                    if (fine)
                        FTune_Key(row, key);
                    else
                        Tune_Key(row, key);
                };
                part->MouseDown = [this, p](int, int, float, float) { Set_Param(p, pressed(p)); };
                // Knobs turn with horizontal movement (x); sliders and levers follow y.
                part->MouseMove = [this, row, fine](int button, int, float x, float) {
                    if (button <= 0)
                        return;
                    if (fine)
                        FTune_Drag(row, x);
                    else
                        Tune_Drag(row, x);
                };
            }
            break;
        }
        }
    }
}

// When slider_key_value yields nothing for this key, nothing is stored or sent. The cap is still
// placed again from the stored byte.
void Editor::Slider_Key(const Param_Control& row, int KeyCode) {
    const int p = row.rule->p;
    if (const auto w = jx8p::slider_key_value(stored(p), KeyCode))
        Set_Param(p, *w);
    Slider_Position(row);
}

void Editor::Switch_Key(const Param_Control& row, int KeyCode) {
    const int p = row.rule->p;
    // The lever's stops decide which values a key can reach.
    if (const auto v = jx8p::switch_key_value(row.rule->stops, stored(p), KeyCode))
        Set_Param(p, *v);
    Switch_Position(row);
}

void Editor::Slider_Drag(const Param_Control& row, float Y) {
    const int p = row.rule->p;
    // Each move event stores and sends a value, so one drag sends many messages.
    Set_Param(p, jx8p::slider_drag_value(stored(p), Y));
    Slider_Position(row);
}

void Editor::Switch_Drag(const Param_Control& row, float Y) {
    auto& e = editors();
    const int p = row.rule->p;
    const int d = jx8p::switch_drag_value(stored(p), Y);
    // Unlike Set_Param, this stores the byte directly and puts no value in the name box.
    tones().Tone_Data[p] = static_cast<uint8_t>(d);
    Switch_Position(row);
    // The message goes out only when switch_drag_sends accepts the last and new parameter and
    // value. The saved flag is cleared on every move.
    if (jx8p::switch_drag_sends(e.Last_Drag_Param, e.Last_Drag_Value, p, d))
        Send_Param(p);
    tones().Tone_Saved = false;
    // This is remembered after the test, so the next move is compared with this one.
    e.Last_Drag_Value = static_cast<int16_t>(d);
    e.Last_Drag_Param = static_cast<int16_t>(p);
}

void Editor::Slider_Position(const Param_Control& row) {
    row.control->setTop(jx8p::cap_top(row.rule->bottom, stored(row.rule->p)));
}

void Editor::Switch_Position(const Param_Control& row) {
    // When switch_top yields nothing, the lever stays where it is.
    if (const auto t = jx8p::switch_top(row.rule->top, row.rule->stops, stored(row.rule->p)))
        row.control->setTop(*t);
}

void Editor::Tune_Key(const Param_Control& row, int KeyCode) {
    const int p = row.rule->p;
    const int s = jx8p::coarse_key_semitones(Tune_Disp(stored(p)), KeyCode);
    // Knob_Disp is written first because Knob_Move is given no value of its own. The byte stored
    // is the one Tune_Value makes from the semitones.
    panel().Knob_Disp = s;
    Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Coarse_Degrees);
    Set_Param(p, Tune_Value(s));
}

void Editor::FTune_Key(const Param_Control& row, int KeyCode) {
    const int p = row.rule->p;
    // Turn_Fine_Knob receives the current byte and the key's new value, and returns the byte to
    // store.
    Set_Param(p, Turn_Fine_Knob(tones().Tone_Data[p], jx8p::fine_key_value(stored(p), KeyCode)));
}

void Editor::Tune_Drag(const Param_Control& row, float X) {
    auto& pn = panel();
    const int p = row.rule->p;
    const auto step = jx8p::coarse_drag_step(Tune_Disp(stored(p)), X, pn.Knob_Last_X);
    // The last x is kept so the next move's step is measured from here.
    pn.Knob_Last_X = step.last_x;
    pn.Knob_Disp = step.value;
    Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Coarse_Degrees);
    Set_Param(p, Tune_Value(step.value));
}

void Editor::FTune_Drag(const Param_Control& row, float X) {
    const int p = row.rule->p;
    Set_Param(p, Turn_Fine_Knob(tones().Tone_Data[p], Fine_Knob_Drag(stored(p), X)));
}

void Editor::VCA_Mode_Toggle(const Param_Control& row) {
    const int p = row.rule->p;
    const auto step = jx8p::vca_toggle(stored(p));
    // The move is relative to where the control stands now, so the control must sit at the place
    // for the old value. Nothing is sent here; callers send the byte.
    row.control->setTop(row.control->Top() + step.top_delta);
    tones().Tone_Data[p] = static_cast<uint8_t>(step.value);
}
