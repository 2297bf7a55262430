// The Alpha Juno editor's parameter controls: the five panel events of each control, the rules
// by which keys and drags become parameter bytes and control positions, and the parameter edit
// and send every change ends in.
#include "core/editor_state.h"
#include "core/midi_output.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_juno_window.h"
#include "editors/juno_env_graph.h"
#include "editors/name_box.h"
#include "panel/focus_marking.h"
#include "platform/pic_box.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// Gestures start from the byte in the shared tone store, not from the cap's position.
int stored(int p) {
    return tones().Juno_Data[p];
}

} // namespace

// Each lambda copies its row. Whether a control is a lever is decided once here.
void Editor_Juno::wire_panel_events() {
    for (const Param_Control& row : params_) {
        Pic_Box* c = row.control;
        const bool lever = row.rule->kind == juno::Kind::Lever;
        c->GotFocus = [c] { Control_Got_Focus(c); };
        c->LostFocus = [] { Focus_Off(); };
        c->KeyDown = [this, row, lever](int& key, int) {
            if (lever)
                Switch_KeyDown(row, key);
            else
                Slider_KeyDown(row, key);
        };
        c->MouseMove = [this, row, lever](int button, int, float, float y) {
            // Moves with no button held change nothing; only drags edit.
            if (button <= 0)
                return;
            if (lever)
                Switch_MouseMove(row, y);
            else
                Slider_MouseMove(row, y);
        };
    }
}

void Editor_Juno::Slider_KeyDown(const Param_Control& row, int KeyCode) {
    // If the window is destroyed while Set_Param shows or sends, self becomes null and the redraw
    // is skipped.
    const QPointer<Editor_Juno> self(this);
    // A key the control ignores stores and sends nothing, but the cap is still redrawn from the
    // stored byte.
    if (const auto v = juno::slider_key_value(stored(row.rule->p), KeyCode))
        Set_Param(row.rule->p, *v);
    if (self)
        Slider_Draw(row);
}

void Editor_Juno::Switch_KeyDown(const Param_Control& row, int KeyCode) {
    const QPointer<Editor_Juno> self(this);
    if (const auto v = juno::switch_key_value(*row.rule, stored(row.rule->p), KeyCode))
        Set_Param(row.rule->p, *v);
    if (self)
        Switch_Draw(row);
}

void Editor_Juno::Slider_MouseMove(const Param_Control& row, float Y) {
    const QPointer<Editor_Juno> self(this);
    // Y is measured from the cap's top edge. For example, a stored 64 with Y = −3 gives 67.
    Set_Param(row.rule->p, juno::slider_drag_value(stored(row.rule->p), Y));
    if (self)
        Slider_Draw(row);
}

void Editor_Juno::Switch_MouseMove(const Param_Control& row, float Y) {
    const int p = row.rule->p;
    const int before = stored(p);
    const int after = juno::switch_drag_value(*row.rule, before, Y);
    // Stored directly: a lever drag shows no value and leaves the display timer alone.
    tones().Juno_Data[p] = static_cast<uint8_t>(after);
    Switch_Draw(row);
    auto& e = editors();
    // The byte is stored before the check, so before and after come from this single event.
    if (juno::switch_drag_sends(e.Last_Drag_Param, e.Last_Drag_Value, p, before, after))
        Send_Param(p);
    // This is marked unsaved even when the drag left the byte unchanged.
    tones().Tone_Saved = false;
    // The value and parameter are remembered for the next lever drag's send rule.
    e.Last_Drag_Value = static_cast<int16_t>(after);
    e.Last_Drag_Param = static_cast<int16_t>(p);
}

// The cap is placed from the stored byte, so a value that top clamps is shown clamped.
void Editor_Juno::Slider_Draw(const Param_Control& row) {
    row.control->setTop(juno::top(*row.rule, stored(row.rule->p)));
}

// Only the bender range lever shows its value here and restarts the display timer; other levers
// return after moving.
void Editor_Juno::Switch_Draw(const Param_Control& row) {
    row.control->setTop(juno::top(*row.rule, stored(row.rule->p)));
    if (row.rule->display != juno::Display::Bender)
        return;
    Tone_Name->setText(QString::fromStdString(juno::bender_text(stored(row.rule->p))));
    Timer_Display_Restart();
}

// The steps run in order: store the byte, redraw the graph, show the value, send it, then mark the
// tone unsaved.
void Editor_Juno::Set_Param(int p, int v) {
    auto& t = tones();
    t.Juno_Data[p] = static_cast<uint8_t>(v);
    // While Display_Lock is nonzero, the graph is left as it is.
    if (t.Display_Lock == 0) {
        const juno::Control* c = juno::control_of_param(p);
        // control_of_param gives none outside 0..35, and then the graph is not drawn.
        if (c && c->display == juno::Display::Envelope)
            Env_Draw();
    }
    Show_Value(Tone_Name, QString::fromStdString(juno::value_text(v)));
    Send_Param(p);
    t.Tone_Saved = false;
}

void Editor_Juno::Send_Param(int p) {
    auto& t = tones();
    const std::string text = juno::param_message_text(t.Hdr_Tone_A_IPR, p, t.Juno_Data[p]);
    // The same message as the last one any window sent goes out once.
    if (juno::param_send_due(t.SysEx_Text, text))
        Send_Param_Text(text);
}

// PictureEnv is shown before its lines are set; the lines are built from bytes 26..32 of the
// current tone.
void Editor_Juno::Env_Draw() {
    PictureEnv->show();
    PictureEnv->set_lines(juno::env_lines(tones().Juno_Data));
}
