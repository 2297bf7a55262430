#include "editors/editor_layout.h"

#include "editors/editor_window.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QLineEdit>

namespace {

void Place(Pic_Box* c, int left, int top, int width, int height) {
    c->setHeight(height);
    c->setLeft(left);
    c->setTop(top);
    c->setWidth(width);
}

} // namespace

void Editor_Pics() {
    Editor& e = form<Editor>();

    e.Keys_Pic->setPicture(Buttons(9));
    e.ED_Seq_Start->setPicture(Button_Up3D());
    e.ED_Seq_Stop->setPicture(Button_Up3D());
    for (Pic_Box* c : {e.DCO1_Range,       e.DCO1_Waveform,  e.DCO1_Tune,    e.DCO1_Tune_Knopf,
                       e.DCO1_LFO,         e.DCO1_ENV,       e.DCO2_Range,   e.DCO2_Waveform,
                       e.DCO2_Crossmod,    e.DCO2_Tune,      e.DCO2_FTune,   e.DCO2_Tune_Knopf,
                       e.DCO2_FTune_Knopf, e.DCO2_LFO,       e.DCO2_ENV,     e.DCO_Dynamics,
                       e.DCO_Mode,         e.Mixer_DCO1,     e.Mixer_DCO2,   e.Mixer_ENV,
                       e.Mixer_Dynamics,   e.Mixer_Mode,     e.VCF_HPF,      e.VCF_CutoffF,
                       e.VCF_Res,          e.VCF_LFO,        e.VCF_ENV,      e.VCF_Keyfollow,
                       e.VCF_Dynamics,     e.VCF_Mode,       e.VCA_Level,    e.VCA_Dynamics,
                       e.Chorus_Mode,      e.LFO_Waveform,   e.LFO_DelayT,   e.LFO_Rate,
                       e.ENV1_Attack,      e.ENV1_Decay,     e.ENV1_Sustain, e.ENV1_Release,
                       e.ENV1_Keyfollow,   e.ENV2_Attack,    e.ENV2_Decay,   e.ENV2_Sustain,
                       e.ENV2_Release,     e.ENV2_Keyfollow, e.VCA_Mode}) {
        const bool pointer = c->Name().endsWith("_Knopf");
        if (pointer)
            c->setPicture(Buttons(4));
        else if (c->Tag == "bl")
            c->setPicture(Buttons(0));
        else if (c->Tag == "br")
            c->setPicture(Buttons(2));
        else if (c->Tag == "bm")
            c->setPicture(Buttons(6));
        else
            c->setPicture(Buttons(8));
    }

    struct Spot {
        Pic_Box* c;
        int left, top;
    };
    for (const Spot& s : {Spot{e.DCO1_Range, 19, 62},       Spot{e.DCO1_Waveform, 59, 62},
                          Spot{e.DCO2_Range, 119, 62},      Spot{e.DCO2_Waveform, 159, 62},
                          Spot{e.VCF_HPF, 359, 62},         Spot{e.DCO_Dynamics, 19, 308},
                          Spot{e.DCO_Mode, 59, 308},        Spot{e.Mixer_Dynamics, 259, 308},
                          Spot{e.Mixer_Mode, 299, 308},     Spot{e.VCF_Dynamics, 359, 308},
                          Spot{e.VCF_Mode, 399, 308},       Spot{e.VCA_Dynamics, 489, 308},
                          Spot{e.LFO_Waveform, 18, 397},    Spot{e.DCO2_Crossmod, 189, 62},
                          Spot{e.VCA_Mode, 489, 162},       Spot{e.ENV1_Keyfollow, 265, 418},
                          Spot{e.ENV2_Keyfollow, 445, 418}, Spot{e.Chorus_Mode, 488, 418},
                          Spot{e.Mixer_DCO1, 259, 112},     Spot{e.Mixer_DCO2, 298, 112},
                          Spot{e.VCF_CutoffF, 399, 112},    Spot{e.VCF_Res, 438, 112},
                          Spot{e.VCA_Level, 489, 112},      Spot{e.DCO1_LFO, 19, 232},
                          Spot{e.DCO1_ENV, 58, 232},        Spot{e.DCO2_LFO, 119, 232},
                          Spot{e.DCO2_ENV, 158, 232},       Spot{e.Mixer_ENV, 299, 232},
                          Spot{e.VCF_LFO, 360, 232},        Spot{e.VCF_ENV, 399, 232},
                          Spot{e.VCF_Keyfollow, 438, 232},  Spot{e.LFO_DelayT, 45, 437},
                          Spot{e.LFO_Rate, 84, 437},        Spot{e.ENV1_Attack, 135, 437},
                          Spot{e.ENV1_Decay, 165, 437},     Spot{e.ENV1_Sustain, 195, 437},
                          Spot{e.ENV1_Release, 225, 437},   Spot{e.ENV2_Attack, 315, 437},
                          Spot{e.ENV2_Decay, 345, 437},     Spot{e.ENV2_Sustain, 375, 437},
                          Spot{e.ENV2_Release, 405, 437}})
        Place(s.c, s.left, s.top, 16, 16);
    Place(e.DCO1_Tune, 32, 102, 28, 26);
    Place(e.DCO1_Tune_Knopf, 12, 6, 4, 4);
    Place(e.DCO2_Tune, 122, 102, 28, 26);
    Place(e.DCO2_Tune_Knopf, 12, 6, 4, 4);
    Place(e.DCO2_FTune, 182, 102, 28, 26);
    Place(e.DCO2_FTune_Knopf, 12, 6, 4, 4);
    Place(e.Keys_Pic, 214, 223, 43, 22);
    Place(e.ED_Seq_Start, 188, 223, 22, 22);
    Place(e.ED_Seq_Stop, 261, 223, 22, 22);
    e.ED_Seq_Start_Pic->setLeft(3);
    e.ED_Seq_Start_Pic->setTop(3);
    e.ED_Seq_Stop_Pic->setLeft(3);
    e.ED_Seq_Stop_Pic->setTop(3);
    Place(e.Pic_Polvane, 181, 150, 110, 50);
    Place(e.Pic_Vorlan, 196, 200, 79, 14);
    e.Tone_Name->setGeometry(105, 291, 121, 18);
}
