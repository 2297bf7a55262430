/*
 * Places the JX-8P editor's controls and redraws them from the current tone. Editor_Show_Controls
 * moves each parameter control to its rule's left and each fixed control to its shown point, then
 * makes them visible and calls Editor_Redraw. Editor_Hide_Controls hides only the parameter
 * controls. Editor_Redraw rebuilds the name text from Tone_Data, sets each top that
 * jx8p::redraw_top yields, and then turns the knob pointers.
 */
#include "editors/editor_layout.h"

#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "editors/jx8p_controls.h"
#include "editors/knob_gestures.h"
#include "panel/knob_pointers.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

#include <QLineEdit>

#include <vector>

void Editor_Show_Controls() {
    Editor& e = form<Editor>();
    // Three passes, no events in between: the user never sees a half-placed panel.
    for (const Editor::Param_Control& row : e.parameter_table())
        row.control->move(row.rule->left, row.control->y());
    // Fixed controls move along x in this pass and along y in the next.
    for (const Editor::Fixed_Control& f : e.fixed_table())
        f.control->move(f.shown.x(), f.control->y());
    for (const Editor::Fixed_Control& f : e.fixed_table())
        f.control->move(f.control->x(), f.shown.y());
    for (const Editor::Param_Control& row : e.parameter_table())
        row.control->setVisible(true);
    for (const Editor::Fixed_Control& f : e.fixed_table())
        f.control->setVisible(true);
    Editor_Redraw();
}

void Editor_Hide_Controls() {
    Editor& e = form<Editor>();
    for (Pic_Box* c : e.parameter_controls())
        c->setVisible(false);
}

void Editor_Redraw() {
    Editor& e = form<Editor>();
    Tone_Store& ts = tones();
    const uint8_t* t = ts.Tone_Data;

    // The name shown always comes from the bytes, so the text is overwritten here.
    ts.Tone_Name_Text = tone_name_from_bytes(t);
    e.Tone_Name->setText(ts.Tone_Name_Text);

    for (const Editor::Param_Control& row : e.parameter_table())
        if (const auto top = jx8p::redraw_top(*row.rule, t[row.rule->p]))
            row.control->setTop(*top);
    // The pointers last, in parameter order: the fine tune's display value stays in Knob_Disp.
    for (const Editor::Param_Control& row : e.parameter_table())
        if (row.rule->redraw == jx8p::Redraw::Knob)
            Editor_Knob_Draw(row);
}

void Editor_Knob_Draw(const Editor::Param_Control& knob) {
    const bool fine = knob.rule->kind == jx8p::Kind::Fine_Knob;
    const int16_t v = tones().Tone_Data[knob.rule->p];
    // A fine knob uses FTune_Disp and Fine_Degrees, a coarse knob Tune_Disp and Coarse_Degrees,
    // both turning about the same centre.
    Knob_Draw(*knob.control->Knob_Pointer, fine ? FTune_Disp(v) : Tune_Disp(v), Knob_Centre_Top,
              Knob_Centre_Left, fine ? Fine_Degrees : Coarse_Degrees);
}
