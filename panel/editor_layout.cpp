/*
 * Lays out, shows and hides the JX-8P editor's controls. Editor_Show_Controls builds a table that
 * pairs each control with its left coordinate and an optional top. It moves every control
 * horizontally, then vertically where a top is given, makes them all visible and finally calls
 * Editor_Redraw. Editor_Hide_Controls hides whatever the editor's parameter_controls() returns.
 */
#include "panel/editor_layout.h"

#include "editors/editor_window.h"
#include "panel/panel_redraw.h"
#include "platform/pic_box.h"

#include <QLineEdit>

#include <vector>

namespace {

// One row of the layout table: a control the editor holds and the position it is moved to. The row
// does not own the control.
struct Placed {
    QWidget* control;
    int left;
    int top; // -1: the redraw sets it from the tone
};

// Built fresh on each call from the editor's current control pointers, so the table refers to the
// widgets as they are now.
std::vector<Placed> layout_of(Editor& e) {
    return {
        {e.Pic_Polvane, 181, 152},   {e.Pic_Vorlan, 197, 204},  {e.ED_Seq_Start, 188, 221},
        {e.Keys_Pic, 214, 221},      {e.ED_Seq_Stop, 261, 221}, {e.Tone_Name, 100, 292},
        {e.DCO1_Tune, 33, 102},      {e.DCO2_Tune, 122, 102},   {e.DCO2_FTune, 182, 102},
        {e.Mixer_DCO1, 259, -1},     {e.Mixer_DCO2, 298, -1},   {e.VCF_CutoffF, 399, -1},
        {e.VCF_Res, 438, -1},        {e.VCA_Level, 489, -1},    {e.DCO1_LFO, 19, -1},
        {e.DCO1_ENV, 58, -1},        {e.DCO2_LFO, 119, -1},     {e.DCO2_ENV, 158, -1},
        {e.Mixer_ENV, 299, -1},      {e.VCF_LFO, 360, -1},      {e.VCF_ENV, 399, -1},
        {e.VCF_Keyfollow, 438, -1},  {e.LFO_DelayT, 45, -1},    {e.LFO_Rate, 84, -1},
        {e.ENV1_Attack, 135, -1},    {e.ENV1_Decay, 165, -1},   {e.ENV1_Sustain, 195, -1},
        {e.ENV1_Release, 225, -1},   {e.ENV2_Attack, 315, -1},  {e.ENV2_Decay, 345, -1},
        {e.ENV2_Sustain, 375, -1},   {e.ENV2_Release, 405, -1}, {e.DCO1_Range, 19, -1},
        {e.DCO1_Waveform, 59, -1},   {e.DCO2_Range, 119, -1},   {e.DCO2_Waveform, 159, -1},
        {e.DCO2_Crossmod, 189, -1},  {e.VCF_HPF, 359, -1},      {e.VCA_Mode, 489, -1},
        {e.DCO_Dynamics, 19, -1},    {e.DCO_Mode, 59, -1},      {e.Mixer_Dynamics, 259, -1},
        {e.Mixer_Mode, 299, -1},     {e.VCF_Dynamics, 359, -1}, {e.VCF_Mode, 399, -1},
        {e.VCA_Dynamics, 489, -1},   {e.LFO_Waveform, 18, -1},  {e.ENV1_Keyfollow, 265, -1},
        {e.ENV2_Keyfollow, 445, -1}, {e.Chorus_Mode, 488, -1},
    };
}

} // namespace

void Editor_Show_Controls() {
    Editor& e = form<Editor>();
    const std::vector<Placed> layout = layout_of(e);
    // Three passes, no events in between: the user never sees a half-placed panel.
    for (const Placed& c : layout)
        c.control->move(c.left, c.control->y());
    for (const Placed& c : layout) {
        // A top of -1 skips the vertical move, so the control keeps its present y until the redraw
        // places it.
        if (c.top >= 0)
            c.control->move(c.control->x(), c.top);
    }
    for (const Placed& c : layout)
        c.control->setVisible(true);
    // Called after all three passes, so the controls whose top was -1 are placed from the tone
    // only once every left is set.
    Editor_Redraw();
}

void Editor_Hide_Controls() {
    Editor& e = form<Editor>();
    for (Pic_Box* c : e.parameter_controls())
        c->setVisible(false);
}
