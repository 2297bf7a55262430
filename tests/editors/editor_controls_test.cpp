/*
 * Checks how the tone editor form (Editor) wires its parameter controls. The parameter table pairs
 * each named control with a tone parameter number and a Tag. The three tuning knobs carry small
 * pointer widgets as children, and the Qt focus chain visits the parameter controls in a set
 * order. Loading the form sets the panel's Current_Control, and unloading clears it along with
 * Saved_Control. Each test reaches the form through form<Editor>(); the last one unloads it and
 * flushes Qt's deferred deletes first, so the load it checks is not one left over from an earlier
 * test.
 */
#include "editors/editor_window.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "platform/pic_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TEST(EditorControls, EveryParameterControlWithItsTagAndParameter) {
    // Control name to (parameter number, Tag): 44 controls covering parameters 11 to 58 except 23
    // to 25 and 57. The three knobs (13, 19, 20) are the only entries whose Tag is not bl, bm or
    // br.
    const std::map<std::string, std::pair<int, std::string>> expected = {
        {"DCO1_Range", {11, "bl"}},     {"DCO1_Waveform", {12, "bl"}},
        {"DCO1_Tune", {13, "kn1"}},     {"DCO1_LFO", {14, "bm"}},
        {"DCO1_ENV", {15, "bm"}},       {"DCO2_Range", {16, "bl"}},
        {"DCO2_Waveform", {17, "bl"}},  {"DCO2_Crossmod", {18, "br"}},
        {"DCO2_Tune", {19, "kn2"}},     {"DCO2_FTune", {20, "kn2f"}},
        {"DCO2_LFO", {21, "bm"}},       {"DCO2_ENV", {22, "bm"}},
        {"DCO_Dynamics", {26, "bl"}},   {"DCO_Mode", {27, "bl"}},
        {"Mixer_DCO1", {28, "bm"}},     {"Mixer_DCO2", {29, "bm"}},
        {"Mixer_ENV", {30, "bm"}},      {"Mixer_Dynamics", {31, "bl"}},
        {"Mixer_Mode", {32, "bl"}},     {"VCF_HPF", {33, "bl"}},
        {"VCF_CutoffF", {34, "bm"}},    {"VCF_Res", {35, "bm"}},
        {"VCF_LFO", {36, "bm"}},        {"VCF_ENV", {37, "bm"}},
        {"VCF_Keyfollow", {38, "bm"}},  {"VCF_Dynamics", {39, "bl"}},
        {"VCF_Mode", {40, "bl"}},       {"VCA_Level", {41, "bm"}},
        {"VCA_Dynamics", {42, "bl"}},   {"Chorus_Mode", {43, "br"}},
        {"LFO_Waveform", {44, "bl"}},   {"LFO_DelayT", {45, "bm"}},
        {"LFO_Rate", {46, "bm"}},       {"ENV1_Attack", {47, "bm"}},
        {"ENV1_Decay", {48, "bm"}},     {"ENV1_Sustain", {49, "bm"}},
        {"ENV1_Release", {50, "bm"}},   {"ENV1_Keyfollow", {51, "br"}},
        {"ENV2_Attack", {52, "bm"}},    {"ENV2_Decay", {53, "bm"}},
        {"ENV2_Sustain", {54, "bm"}},   {"ENV2_Release", {55, "bm"}},
        {"ENV2_Keyfollow", {56, "br"}}, {"VCA_Mode", {58, "br"}},
    };
    Editor& e = form<Editor>();
    // Equal sizes make the table and the map match one to one: each row's parameter must equal the
    // one stored for its name, so 44 distinct parameters after the loop also mean 44 distinct
    // names, with none missing.
    ASSERT_EQ(e.parameter_table().size(), expected.size());
    std::set<int> params;
    for (const Editor::Param_Control& row : e.parameter_table()) {
        Pic_Box* control = row.control;
        const int p = row.rule->p;
        const auto it = expected.find(control->Name().toStdString());
        // ASSERT rather than EXPECT, because an unknown name leaves the iterator at end() and the
        // next two lines would read through it.
        ASSERT_NE(it, expected.end()) << control->Name().toStdString();
        EXPECT_EQ(p, it->second.first) << it->first;
        EXPECT_EQ(control->Tag.toStdString(), it->second.second) << it->first;
        // Looking the name up on the form must lead back to this very widget.
        EXPECT_EQ(find_control(&e, control->Name()), control) << "names are unique";
        params.insert(p);
    }
    EXPECT_EQ(params.size(), expected.size());
}

TEST(EditorControls, KnobPointersSitInsideTheirKnobsAndShareTheTag) {
    Editor& e = form<Editor>();
    const std::pair<Pic_Box*, Pic_Box*> knobs[] = {{e.DCO1_Tune, e.DCO1_Tune_Knopf},
                                                   {e.DCO2_Tune, e.DCO2_Tune_Knopf},
                                                   {e.DCO2_FTune, e.DCO2_FTune_Knopf}};
    for (const auto& [body, pointer] : knobs) {
        // The pointer lives inside its 28 by 26 knob body, so its own position is measured within
        // that body.
        EXPECT_EQ(pointer->parentWidget(), body);
        EXPECT_EQ(pointer->Tag, body->Tag);
        EXPECT_EQ(pointer->size(), QSize(4, 4));
        EXPECT_EQ(body->size(), QSize(28, 26));
        EXPECT_EQ(pointer->focusPolicy(), Qt::ClickFocus) << "pointers take no tab stop";
    }
    // The sequence buttons' pictures are nested the same way, 3 pixels in from the button's edge.
    EXPECT_EQ(e.ED_Seq_Start_Pic->parentWidget(), e.ED_Seq_Start);
    EXPECT_EQ(e.ED_Seq_Start_Pic->Left(), 3);
    EXPECT_EQ(e.ED_Seq_Stop_Pic->Top(), 3);
}

TEST(EditorControls, TabOrderFollowsTheDesign) {
    Editor& e = form<Editor>();
    // Design order, not parameter order: VCA_Mode (58) sits between VCA_Level and VCA_Dynamics,
    // and Chorus_Mode (43) comes last.
    const std::vector<Pic_Box*> order = {
        e.DCO1_Range,   e.DCO1_Waveform, e.DCO1_Tune,      e.DCO1_LFO,    e.DCO1_ENV,
        e.DCO2_Range,   e.DCO2_Waveform, e.DCO2_Crossmod,  e.DCO2_Tune,   e.DCO2_FTune,
        e.DCO2_LFO,     e.DCO2_ENV,      e.DCO_Dynamics,   e.DCO_Mode,    e.Mixer_DCO1,
        e.Mixer_DCO2,   e.Mixer_ENV,     e.Mixer_Dynamics, e.Mixer_Mode,  e.VCF_HPF,
        e.VCF_CutoffF,  e.VCF_Res,       e.VCF_LFO,        e.VCF_ENV,     e.VCF_Keyfollow,
        e.VCF_Dynamics, e.VCF_Mode,      e.VCA_Level,      e.VCA_Mode,    e.VCA_Dynamics,
        e.LFO_Waveform, e.LFO_DelayT,    e.LFO_Rate,       e.ENV1_Attack, e.ENV1_Decay,
        e.ENV1_Sustain, e.ENV1_Release,  e.ENV1_Keyfollow, e.ENV2_Attack, e.ENV2_Decay,
        e.ENV2_Sustain, e.ENV2_Release,  e.ENV2_Keyfollow, e.Chorus_Mode,
    };
    // Only these widgets are collected; knob pointers and other focusable widgets met in the chain
    // are passed over rather than failing the test.
    std::set<QWidget*> params(order.begin(), order.end());
    std::vector<QWidget*> chain;
    QWidget* w = e.DCO1_Range;
    do {
        if (params.count(w))
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != e.DCO1_Range && chain.size() < order.size());
    // Fewer collected means some parameter control cannot be reached from DCO1_Range along the
    // chain.
    ASSERT_EQ(chain.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(chain[i], order[i]) << i;
}

TEST(EditorControls, LoadFocusesTheFirstRangeLeverAndClosingForgetsIt) {
    unload_form<Editor>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Editor& e = form<Editor>();
    EXPECT_EQ(panel().Current_Control.data(), e.DCO1_Range);
    // A second control is stored by hand, so both of the panel's references are checked when the
    // form closes.
    panel().Saved_Control = e.VCF_Res;
    ASSERT_TRUE(unload_form<Editor>());
    // Unloaded: no longer referred to, even before Qt deletes it.
    EXPECT_EQ(live_control(panel().Current_Control.data()), nullptr);
    // Once Qt has run the deferred deletes, both references must read as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel().Current_Control.isNull());
    EXPECT_TRUE(panel().Saved_Control.isNull());
}

} // namespace
