#include "editors/editor_layout.h"

#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "editors/knob_gestures.h"
#include "panel/knob_pointers.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

#include <QLineEdit>

#include <vector>

namespace {

// Levers whose rule belongs to the redraw: `stops` positions 10 pixels apart from the lowest, a
// position per `band` bytes; a byte above 127 leaves them where they are.
void place_banded(Pic_Box* c, uint8_t v, int lowest, int stops, int band) {
    if (v > 127)
        return;
    c->setTop(lowest - 10 * std::min(v / band, stops - 1));
}

} // namespace

void Editor_Show_Controls() {
    Editor& e = form<Editor>();
    // Three passes, no events in between: the user never sees a half-placed panel.
    for (const Editor::Param_Control& c : e.parameter_table())
        c.control->move(c.left, c.control->y());
    for (const Editor::Fixed_Control& f : e.fixed_table())
        f.control->move(f.shown.x(), f.control->y());
    for (const Editor::Fixed_Control& f : e.fixed_table())
        f.control->move(f.control->x(), f.shown.y());
    for (const Editor::Param_Control& c : e.parameter_table())
        c.control->setVisible(true);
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
    using R = Editor::Redraw;
    Editor& e = form<Editor>();
    Tone_Store& ts = tones();
    const uint8_t* t = ts.Tone_Data;

    ts.Tone_Name_Text = tone_name_from_bytes(t);
    e.Tone_Name->setText(ts.Tone_Name_Text);

    for (const Editor::Param_Control& c : e.parameter_table()) {
        const uint8_t v = t[c.p];
        switch (c.redraw) {
        case R::Slider:
            c.control->setTop(slider_top(static_cast<int16_t>(c.p), v));
            break;
        case R::Row_A_Lever:
            c.control->setTop(switch_top_a(v));
            break;
        case R::Row_B_Lever:
            c.control->setTop(switch_top_b(v));
            break;
        case R::Banded:
            place_banded(c.control, v, c.bottom, c.stops, c.band);
            break;
        case R::Knob:
            break;
        }
    }
    // The pointers last, in parameter order: the fine tune's display value stays in Knob_Disp.
    for (const Editor::Param_Control& c : e.parameter_table()) {
        if (c.redraw != R::Knob)
            continue;
        const bool fine = c.kind == Editor::Control_Kind::Fine_Knob;
        const int16_t v = t[c.p];
        Knob_Draw(*e.pointer_of(c.control), fine ? FTune_Disp(v) : Tune_Disp(v), Knob_Centre_Top,
                  Knob_Centre_Left, fine ? Fine_Degrees : Coarse_Degrees);
    }
}
