#pragma once
#include "editors/jx8p_controls.h"
#include "editors/sequence_buttons.h"
#include "platform/forms.h"
#include "platform/vb_timer.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

class QLineEdit;
class Pic_Box;

// The JX-8P tone editor, used for the MKS-70 too: a borderless MDI child whose 528x456 client
// area is the panel.
class Editor : public Form, public Editor_Common_Controls {
    Q_OBJECT
  public:
    Editor();
    void Form_Load() override;

    QLineEdit* Tone_Name;
    VbTimer Timer1{250, true};

    // Levers with the grip on the left ("bl").
    Pic_Box* DCO1_Range;
    Pic_Box* DCO1_Waveform;
    Pic_Box* DCO2_Range;
    Pic_Box* DCO2_Waveform;
    Pic_Box* VCF_HPF;
    Pic_Box* DCO_Dynamics;
    Pic_Box* DCO_Mode;
    Pic_Box* Mixer_Dynamics;
    Pic_Box* Mixer_Mode;
    Pic_Box* VCF_Dynamics;
    Pic_Box* VCF_Mode;
    Pic_Box* VCA_Dynamics;
    Pic_Box* LFO_Waveform;
    // Levers with the grip on the right ("br"); VCA_Mode is a two-position toggle.
    Pic_Box* DCO2_Crossmod;
    Pic_Box* Chorus_Mode;
    Pic_Box* ENV1_Keyfollow;
    Pic_Box* ENV2_Keyfollow;
    Pic_Box* VCA_Mode;
    // Slider caps ("bm").
    Pic_Box* DCO1_LFO;
    Pic_Box* DCO1_ENV;
    Pic_Box* DCO2_LFO;
    Pic_Box* DCO2_ENV;
    Pic_Box* Mixer_DCO1;
    Pic_Box* Mixer_DCO2;
    Pic_Box* Mixer_ENV;
    Pic_Box* VCF_CutoffF;
    Pic_Box* VCF_Res;
    Pic_Box* VCF_LFO;
    Pic_Box* VCF_ENV;
    Pic_Box* VCF_Keyfollow;
    Pic_Box* VCA_Level;
    Pic_Box* LFO_DelayT;
    Pic_Box* LFO_Rate;
    Pic_Box* ENV1_Attack;
    Pic_Box* ENV1_Decay;
    Pic_Box* ENV1_Sustain;
    Pic_Box* ENV1_Release;
    Pic_Box* ENV2_Attack;
    Pic_Box* ENV2_Decay;
    Pic_Box* ENV2_Sustain;
    Pic_Box* ENV2_Release;
    // Tune knobs: bodies and the pointers inside them (same tags).
    Pic_Box* DCO1_Tune;
    Pic_Box* DCO2_Tune;
    Pic_Box* DCO2_FTune;
    Pic_Box* DCO1_Tune_Knopf;
    Pic_Box* DCO2_Tune_Knopf;
    Pic_Box* DCO2_FTune_Knopf;

    // The 44 parameter controls (41 sliders and levers, 3 knob bodies) with their rules, in
    // parameter order: one table drives their pictures, places, redraw and events.
    struct Param_Control {
        Pic_Box* control;
        const jx8p::Control* rule;
    };
    const std::vector<Param_Control>& parameter_table() const { return params_; }
    std::vector<Pic_Box*> parameter_controls() const;

    // The knob bodies, logos, sequence buttons, keyboard picture and name box: placed at `loaded`
    // by the picture set-up, moved to `shown` by the layout.
    struct Fixed_Control {
        QWidget* control;
        QRect loaded;
        QPoint shown;
    };
    const std::vector<Fixed_Control>& fixed_table() const { return fixed_; }

    // Parameter edit and send: every gesture ends here.
    void Set_Param(int p, int v);
    void Send_Param(int p);

    // Gesture rules of the sliders and levers, applied to the control of the row.
    void Slider_Key(const Param_Control& row, int KeyCode);
    void Switch_Key(const Param_Control& row, int KeyCode);
    void Slider_Drag(const Param_Control& row, float Y);
    void Switch_Drag(const Param_Control& row, float Y);
    void Slider_Position(const Param_Control& row);
    void Switch_Position(const Param_Control& row);

    // Tune knobs and the VCA mode toggle.
    void Tune_Key(const Param_Control& row, int KeyCode);
    void FTune_Key(const Param_Control& row, int KeyCode);
    void Tune_Drag(const Param_Control& row, float X);
    void FTune_Drag(const Param_Control& row, float X);
    void VCA_Mode_Toggle(const Param_Control& row);

    void Form_Activate() override;
    void Form_Deactivate() override;
    void Timer1_Timer();

  private:
    void wire_panel_events();
    void Blink_Focus();

    std::vector<Param_Control> params_;
    std::vector<Fixed_Control> fixed_;
};
