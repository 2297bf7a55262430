/*
 * Checks that Editor_Redraw, Editor_Knob_Draw, Knob_Move and the editor's hide and show layout
 * calls put each control where its tone byte says. A table of rows describes each parameter
 * control as either a slider, whose cap rises 80 pixels from a base over bytes 0 to 127, or a
 * lever with one stop per band of bytes. expected_top turns a byte into a Top, and check_panel
 * compares every row against tones().Tone_Data. Tones are built by hand (new_tone and fill
 * patterns) or read from the factory bank fixture. Each test writes the bytes before calling the
 * redraw it checks, since check_panel reads the bytes as they are at that moment.
 */
#include "core/editor_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_layout.h"
#include "editors/editor_window.h"
#include "panel/knob_pointers.h"
#include "panel/panel_state.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// How each control of the editor shows its byte: a slider from its base, or
// the stops of a lever for the bands of the byte.
struct Row {
    // Member pointer, so one table serves whichever Editor instance form<Editor>() returns.
    Pic_Box* Editor::*control;
    int p;
    // A nonzero base marks a slider, and its Top moves up from that base by v*80/127.
    int slider_base;        // 0 for a lever
    std::vector<int> stops; // lever tops, lowest band first
    int band;               // bytes per lever band
};

// Lever stops 10 pixels apart, lowest band first: the upper row starts at 62, the lower row at 308
// and the envelope key-follow levers at 418.
const std::vector<int> upper = {62, 52, 42, 32};
const std::vector<int> lower = {308, 298, 288, 278};
const std::vector<int> env_key = {418, 408, 398, 388};

// Chorus_Mode and LFO_Waveform have three positions, so their fourth band repeats the third stop;
// VCA_Mode has two stops, each covering a 64-byte band.
const std::vector<Row> rows = {
    {&Editor::DCO1_Range, 11, 0, upper, 32},
    {&Editor::DCO1_Waveform, 12, 0, upper, 32},
    {&Editor::DCO1_LFO, 14, 232, {}, 0},
    {&Editor::DCO1_ENV, 15, 232, {}, 0},
    {&Editor::DCO2_Range, 16, 0, upper, 32},
    {&Editor::DCO2_Waveform, 17, 0, upper, 32},
    {&Editor::DCO2_Crossmod, 18, 0, upper, 32},
    {&Editor::DCO2_LFO, 21, 232, {}, 0},
    {&Editor::DCO2_ENV, 22, 232, {}, 0},
    {&Editor::DCO_Dynamics, 26, 0, lower, 32},
    {&Editor::DCO_Mode, 27, 0, lower, 32},
    {&Editor::Mixer_DCO1, 28, 112, {}, 0},
    {&Editor::Mixer_DCO2, 29, 112, {}, 0},
    {&Editor::Mixer_ENV, 30, 232, {}, 0},
    {&Editor::Mixer_Dynamics, 31, 0, lower, 32},
    {&Editor::Mixer_Mode, 32, 0, lower, 32},
    {&Editor::VCF_HPF, 33, 0, upper, 32},
    {&Editor::VCF_CutoffF, 34, 112, {}, 0},
    {&Editor::VCF_Res, 35, 112, {}, 0},
    {&Editor::VCF_LFO, 36, 232, {}, 0},
    {&Editor::VCF_ENV, 37, 232, {}, 0},
    {&Editor::VCF_Keyfollow, 38, 232, {}, 0},
    {&Editor::VCF_Dynamics, 39, 0, lower, 32},
    {&Editor::VCF_Mode, 40, 0, lower, 32},
    {&Editor::VCA_Level, 41, 112, {}, 0},
    {&Editor::VCA_Dynamics, 42, 0, lower, 32},
    {&Editor::Chorus_Mode, 43, 0, {418, 408, 398, 398}, 32},
    {&Editor::LFO_Waveform, 44, 0, {397, 387, 377, 377}, 32},
    {&Editor::LFO_DelayT, 45, 437, {}, 0},
    {&Editor::LFO_Rate, 46, 437, {}, 0},
    {&Editor::ENV1_Attack, 47, 437, {}, 0},
    {&Editor::ENV1_Decay, 48, 437, {}, 0},
    {&Editor::ENV1_Sustain, 49, 437, {}, 0},
    {&Editor::ENV1_Release, 50, 437, {}, 0},
    {&Editor::ENV1_Keyfollow, 51, 0, env_key, 32},
    {&Editor::ENV2_Attack, 52, 437, {}, 0},
    {&Editor::ENV2_Decay, 53, 437, {}, 0},
    {&Editor::ENV2_Sustain, 54, 437, {}, 0},
    {&Editor::ENV2_Release, 55, 437, {}, 0},
    {&Editor::ENV2_Keyfollow, 56, 0, env_key, 32},
    {&Editor::VCA_Mode, 58, 0, {162, 152}, 64},
};

// Slider example: base 437 and byte 90 give 90*80/127 = 56 by integer division, so Top is 381,
// while byte 127 lifts the cap the full 80 pixels. Lever example: byte 100 in 32-byte bands is
// band 3, the fourth stop. A lever byte must stay within 0 to 127, or v/band indexes past the
// stops; the out-of-range test therefore checks its levers directly.
int expected_top(const Row& r, int v) {
    if (r.slider_base != 0)
        return r.slider_base - v * 80 / 127;
    return r.stops[static_cast<std::size_t>(v / r.band)];
}

// Compares every row against the current Tone_Data, so callers redraw first; the label names the
// tone set-up in failure messages.
void check_panel(Editor& e, const char* what) {
    const uint8_t* t = tones().Tone_Data;
    for (const Row& r : rows) {
        EXPECT_EQ((e.*r.control)->Top(), expected_top(r, t[r.p]))
            << what << ": " << (e.*r.control)->Name().toStdString() << " byte " << int(t[r.p]);
    }
}

// A blank tone: ten spaces for the name, zeros elsewhere, and the tuning bytes at values that
// leave the pointers upright (13 and 19 at 56, 20 at 64).
void new_tone() {
    uint8_t* t = tones().Tone_Data;
    std::memset(t, 0, 59);
    std::memset(t, ' ', 10);
    t[13] = 56;
    t[19] = 56;
    t[20] = 64;
}

// The tones of the factory bank: each a 67-byte message, 59 data bytes after a
// 7-byte header.
std::vector<QByteArray> factory_tones() {
    QFile f(QStringLiteral(POLVANE_FIXTURES "/jx8p-factory-bank.syx"));
    // An unreadable file gives an empty list, which the callers' assertions on the bank catch.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bank = f.readAll();
    const QByteArray header("\xF0\x41\x35\x00\x21\x20\x01", 7);
    std::vector<QByteArray> out;
    // A match counts only if all 67 bytes of its message are in the file, so a cut-off last
    // message is dropped; the next search starts past the whole message.
    for (int at = bank.indexOf(header); at >= 0 && at + 67 <= bank.size();
         at = bank.indexOf(header, at + 67))
        out.push_back(bank.mid(at + 7, 59));
    return out;
}

void factory_tone() {
    const std::vector<QByteArray> bank = factory_tones();
    // An ASSERT in this void helper ends only the helper; the calling test carries on.
    ASSERT_FALSE(bank.empty());
    std::memcpy(tones().Tone_Data, bank.front().constData(), 59);
}

TEST(EditorRedraw, EveryControlFollowsItsByte) {
    Editor& e = form<Editor>();
    const std::vector<std::pair<const char*, std::function<void()>>> tones_to_draw = {
        {"new tone", new_tone},
        {"all 127", [] { std::memset(tones().Tone_Data, 127, 59); }},
        {"band edges",
         [] {
             // Values (p*31)%128: p=1 gives 31, the top byte of the first 32-byte band, p=2 gives
             // 62 and p=4 gives 124, then p=5 wraps to 155%128 = 27.
             for (int p = 0; p < 59; ++p)
                 tones().Tone_Data[p] = uint8_t((p * 31) % 128);
         }},
        {"ramp",
         [] {
             // Odd bytes 1, 3, ... 117 across the 59 parameters.
             for (int p = 0; p < 59; ++p)
                 tones().Tone_Data[p] = uint8_t(p * 2 + 1);
         }},
        {"factory PIANO 1", factory_tone},
    };
    // Each set-up overwrites the bytes, so the name checks after the loop apply to the factory
    // tone, which is drawn last.
    for (const auto& [what, make] : tones_to_draw) {
        make();
        Editor_Redraw();
        check_panel(e, what);
    }
    EXPECT_EQ(e.Tone_Name->text(), "PIANO 1");
    EXPECT_EQ(tones().Tone_Name_Text, "PIANO 1");
}

TEST(EditorRedraw, EveryFactoryTone) {
    Editor& e = form<Editor>();
    const std::vector<QByteArray> bank = factory_tones();
    // The fixture bank holds 32 tones; any other count means the file or the scan went wrong.
    ASSERT_EQ(bank.size(), 32u);
    for (const QByteArray& tone : bank) {
        std::memcpy(tones().Tone_Data, tone.constData(), 59);
        Editor_Redraw();
        // Expected name as the redraw forms it: the first ten bytes, trimmed and upper-cased.
        const QString name = QString::fromLatin1(tone.left(10)).trimmed().toUpper();
        check_panel(e, name.toStdString().c_str());
        EXPECT_EQ(e.Tone_Name->text(), name);
        // After a full redraw, Knob_Disp holds the fine-tune knob's display value, whatever the
        // other knobs showed.
        EXPECT_EQ(panel().Knob_Disp, FTune_Disp(tones().Tone_Data[20]));
    }
}

TEST(EditorRedraw, NewToneShowsAnEmptyNameAndUprightPointers) {
    Editor& e = form<Editor>();
    new_tone();
    // Redrawing must leave both the bytes and Tone_Saved as they were.
    const bool saved_before = tones().Tone_Saved;
    uint8_t before[59];
    std::memcpy(before, tones().Tone_Data, 59);
    Editor_Redraw();
    EXPECT_EQ(e.Tone_Name->text(), "");
    for (Pic_Box* p : {e.DCO1_Tune_Knopf, e.DCO2_Tune_Knopf, e.DCO2_FTune_Knopf}) {
        // Left 12 and Top 5 is the centred pointer inside its knob body.
        EXPECT_EQ(p->Left(), 12) << p->Name().toStdString();
        EXPECT_EQ(p->Top(), 5) << p->Name().toStdString();
        EXPECT_TRUE(p->Visible());
    }
    EXPECT_EQ(std::memcmp(before, tones().Tone_Data, 59), 0);
    EXPECT_EQ(tones().Tone_Saved, saved_before);
}

TEST(EditorRedraw, NameIsTrimmedAndUpperCasedWithInnerBlanksKept) {
    Editor& e = form<Editor>();
    // Only the ten name bytes are written; the other bytes keep whatever the previous test left.
    std::memcpy(tones().Tone_Data, "  brass 2 ", 10);
    Editor_Redraw();
    EXPECT_EQ(e.Tone_Name->text(), "BRASS 2");
    EXPECT_EQ(tones().Tone_Name_Text, "BRASS 2");
}

TEST(EditorRedraw, NameEndsAtAZeroByteAsTheDisplayShowedIt) {
    // Other librarians pad names with zero bytes; the name box shows the name before them.
    Editor& e = form<Editor>();
    // In the second case the leading blank is trimmed and the bytes after the zero are ignored; in
    // the third, a leading zero leaves nothing to show.
    const struct {
        const char bytes[10];
        const char* shown;
    } cases[] = {
        {{'p', 'a', 'd', 0, 0, 0, 0, 0, 0, 0}, "PAD"},
        {{' ', 'b', 'a', 's', 's', ' ', 0, 'x', 'y', 'z'}, "BASS"},
        {{0, 'h', 'i', 'd', 'd', 'e', 'n', ' ', ' ', ' '}, ""},
    };
    for (const auto& c : cases) {
        std::memcpy(tones().Tone_Data, c.bytes, 10);
        Editor_Redraw();
        EXPECT_EQ(e.Tone_Name->text(), c.shown);
        EXPECT_EQ(tones().Tone_Name_Text, c.shown);
    }
}

TEST(EditorRedraw, BytesAboveTheRangeLeaveTheRedrawLeversInPlace) {
    Editor& e = form<Editor>();
    new_tone();
    // Byte 64 is band 2 of Chorus_Mode, its third stop at 398.
    tones().Tone_Data[43] = 64;
    Editor_Redraw();
    ASSERT_EQ(e.Chorus_Mode->Top(), 398);
    // Byte 200 lies past every band of these levers. Each checked lever must keep the Top it had:
    // Chorus_Mode the stop for 64, and the others the stop for 0 from new_tone.
    for (int p : {43, 44, 51, 56, 58})
        tones().Tone_Data[p] = 200;
    tones().Tone_Data[11] = 200;
    Editor_Redraw();
    EXPECT_EQ(e.Chorus_Mode->Top(), 398);
    EXPECT_EQ(e.LFO_Waveform->Top(), 397);
    EXPECT_EQ(e.ENV1_Keyfollow->Top(), 418);
    EXPECT_EQ(e.VCA_Mode->Top(), 162);
    // DCO1_Range is expected at Top 0 with byte 200, not at one of its stops.
    EXPECT_EQ(e.DCO1_Range->Top(), 0);
}

TEST(KnobDraw, PointersAndDisplayValue) {
    Editor& e = form<Editor>();
    // Parameter 13 stays centred for bytes 56 and 71 and reads -12 and 12 at bytes 0 and 120. Fine
    // tune (20) stays centred for 63 and 64 and reads -50 and 50 at the ends.
    const struct {
        int p;
        int v;
        Pic_Box* Editor::*pointer;
        int left;
        int top;
        double disp;
    } cases[] = {
        {13, 56, &Editor::DCO1_Tune_Knopf, 12, 5, 0},
        {13, 71, &Editor::DCO1_Tune_Knopf, 12, 5, 0},
        {13, 0, &Editor::DCO1_Tune_Knopf, 9, 14, -12},
        {13, 120, &Editor::DCO1_Tune_Knopf, 15, 14, 12},
        {19, 112, &Editor::DCO2_Tune_Knopf, 16, 13, 10},
        {20, 63, &Editor::DCO2_FTune_Knopf, 12, 5, 0},
        {20, 64, &Editor::DCO2_FTune_Knopf, 12, 5, 0},
        {20, 0, &Editor::DCO2_FTune_Knopf, 9, 14, -50},
        {20, 127, &Editor::DCO2_FTune_Knopf, 15, 14, 50},
    };
    // Finds the parameter table row for p; every p in cases has a row, so the dereference never
    // reaches end().
    auto row_of = [&e](int p) {
        const auto& rows = e.parameter_table();
        return *std::find_if(rows.begin(), rows.end(),
                             [p](const Editor::Param_Control& row) { return row.rule->p == p; });
    };
    for (const auto& c : cases) {
        tones().Tone_Data[c.p] = uint8_t(c.v);
        Editor_Knob_Draw(row_of(c.p));
        EXPECT_EQ((e.*c.pointer)->Left(), c.left) << c.p << " " << c.v;
        EXPECT_EQ((e.*c.pointer)->Top(), c.top) << c.p << " " << c.v;
        EXPECT_EQ(panel().Knob_Disp, c.disp) << c.p << " " << c.v;
    }
}

TEST(KnobDraw, RedrawLeavesTheFineTuneValueInKnobDisp) {
    form<Editor>();
    new_tone();
    // DCO1 tune at byte 0 would display -12, so this proves the redraw leaves the fine-tune value
    // in Knob_Disp.
    tones().Tone_Data[13] = 0;
    tones().Tone_Data[20] = 100;
    Editor_Redraw();
    EXPECT_EQ(panel().Knob_Disp, FTune_Disp(100));
}

TEST(KnobMove, MovesOnlyAFocusedKnobPointer) {
    Editor& e = form<Editor>();
    // Knob_Move acts on Current_Control: with Knob_Disp at -3 and arguments 12, 10, 12, the DCO2
    // tune pointer lands at Left 9, Top 6.
    panel().Current_Control = e.DCO2_Tune_Knopf;
    panel().Knob_Disp = -3;
    Knob_Move(12, 10, 12);
    EXPECT_EQ(e.DCO2_Tune_Knopf->Left(), 9);
    EXPECT_EQ(e.DCO2_Tune_Knopf->Top(), 6);

    // The slider's position is recorded so the second call can be shown to leave it where it was.
    const QPoint cap = e.VCF_Res->pos();
    panel().Current_Control = e.VCF_Res;
    panel().Knob_Disp = 5;
    Knob_Move(12, 10, 12);
    EXPECT_EQ(e.VCF_Res->pos(), cap);
    EXPECT_EQ(panel().Knob_Disp, 5) << "Knob_Move never changes the display value";
}

TEST(EditorLayout, ShowPlacesEveryControlAndRedraws) {
    Editor& e = form<Editor>();
    factory_tone();
    // Hiding removes only the parameter controls; the name box, logos, keyboard and sequence
    // buttons stay shown.
    Editor_Hide_Controls();
    for (Pic_Box* c : e.parameter_controls())
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{e.Tone_Name, e.Pic_Vorlan, e.Pic_Polvane,
                                                      e.Keys_Pic, e.ED_Seq_Start, e.ED_Seq_Stop})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();

    // Wherever the artwork set-up put them, the layout's places hold.
    for (QWidget* w : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->move(w->x() + 7, w->y() + 3);
    // Show must put each widget at its layout place, even though every direct child was shifted by
    // 7 and 3 just before.
    Editor_Show_Controls();
    // Places from the selected synthesizer's layout; DCO1_Tune at 33 and Tone_Name at (100, 292)
    // differ from the artwork set-up's 32 and (105, 291).
    const struct {
        QWidget* w;
        int left;
        int top;
    } fixed[] = {
        {e.Pic_Polvane, 181, 152}, {e.Pic_Vorlan, 197, 204},  {e.ED_Seq_Start, 188, 221},
        {e.Keys_Pic, 214, 221},    {e.ED_Seq_Stop, 261, 221}, {e.Tone_Name, 100, 292},
        {e.DCO1_Tune, 33, 102},    {e.DCO2_Tune, 122, 102},   {e.DCO2_FTune, 182, 102},
    };
    for (const auto& f : fixed) {
        EXPECT_EQ(f.w->pos(), QPoint(f.left, f.top)) << f.w->objectName().toStdString();
        EXPECT_FALSE(f.w->isHidden());
    }
    // Only Left is listed here, because each Top depends on the tone's byte and is checked by
    // check_panel afterwards.
    const std::pair<Pic_Box * Editor::*, int> lefts[] = {
        {&Editor::Mixer_DCO1, 259},     {&Editor::Mixer_DCO2, 298},
        {&Editor::VCF_CutoffF, 399},    {&Editor::VCF_Res, 438},
        {&Editor::VCA_Level, 489},      {&Editor::DCO1_LFO, 19},
        {&Editor::DCO1_ENV, 58},        {&Editor::DCO2_LFO, 119},
        {&Editor::DCO2_ENV, 158},       {&Editor::Mixer_ENV, 299},
        {&Editor::VCF_LFO, 360},        {&Editor::VCF_ENV, 399},
        {&Editor::VCF_Keyfollow, 438},  {&Editor::LFO_DelayT, 45},
        {&Editor::LFO_Rate, 84},        {&Editor::ENV1_Attack, 135},
        {&Editor::ENV1_Decay, 165},     {&Editor::ENV1_Sustain, 195},
        {&Editor::ENV1_Release, 225},   {&Editor::ENV2_Attack, 315},
        {&Editor::ENV2_Decay, 345},     {&Editor::ENV2_Sustain, 375},
        {&Editor::ENV2_Release, 405},   {&Editor::DCO1_Range, 19},
        {&Editor::DCO1_Waveform, 59},   {&Editor::DCO2_Range, 119},
        {&Editor::DCO2_Waveform, 159},  {&Editor::DCO2_Crossmod, 189},
        {&Editor::VCF_HPF, 359},        {&Editor::VCA_Mode, 489},
        {&Editor::DCO_Dynamics, 19},    {&Editor::DCO_Mode, 59},
        {&Editor::Mixer_Dynamics, 259}, {&Editor::Mixer_Mode, 299},
        {&Editor::VCF_Dynamics, 359},   {&Editor::VCF_Mode, 399},
        {&Editor::VCA_Dynamics, 489},   {&Editor::LFO_Waveform, 18},
        {&Editor::ENV1_Keyfollow, 265}, {&Editor::ENV2_Keyfollow, 445},
        {&Editor::Chorus_Mode, 488},
    };
    for (const auto& [member, left] : lefts) {
        EXPECT_EQ((e.*member)->Left(), left) << (e.*member)->Name().toStdString();
        EXPECT_TRUE((e.*member)->Visible()) << (e.*member)->Name().toStdString();
    }
    check_panel(e, "after show");
    EXPECT_EQ(e.Tone_Name->text(), "PIANO 1");
}

TEST(EditorLayout, SynthesizerSelectionsKeepTheToneOnThePanel) {
    Editor& e = form<Editor>();
    factory_tone();
    // Cleared first, so any selection that marked the tone as saved would show up at the end.
    tones().Tone_Saved = false;
    const std::vector<Pic_Box*> params = e.parameter_controls();
    // The loop ends back on JX-8P, so the last pass checks that switching back restores the panel.
    for (const char* synth : {"JX-8P", "Alpha Juno", "MKS-70", "JX-8P"}) {
        tones().Synth_Name = QString::fromLatin1(synth);
        Synth_Select();
        // Only the Alpha Juno selection hides this editor's parameter controls; the tone name and
        // keyboard stay shown for every synthesizer in the list.
        const bool juno = tones().Synth_Name == QLatin1String("Alpha Juno");
        for (Pic_Box* c : params)
            EXPECT_EQ(c->Visible(), !juno) << synth << " " << c->Name().toStdString();
        EXPECT_FALSE(e.Tone_Name->isHidden()) << synth;
        EXPECT_FALSE(e.Keys_Pic->isHidden()) << synth;
        if (!juno) {
            check_panel(e, synth);
            EXPECT_EQ(e.Tone_Name->text(), "PIANO 1") << synth;
            EXPECT_EQ(e.Tone_Name->pos(), QPoint(100, 292)) << synth;
            EXPECT_EQ(e.DCO1_Tune->Left(), 33) << synth;
        }
    }
    EXPECT_FALSE(tones().Tone_Saved) << "a selection is no edit and no save";
}

} // namespace
