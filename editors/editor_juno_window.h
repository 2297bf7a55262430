#pragma once
#include "editors/juno_env_graph.h"
#include "editors/juno_rules.h"
#include "editors/sequence_buttons.h"
#include "platform/forms.h"

#include <vector>

class QLineEdit;
class Pic_Box;

// The Alpha Juno tone editor: a borderless MDI child whose 528x456 client area is the panel.
class Editor_Juno : public Form, public Editor_Common_Controls {
    Q_OBJECT
  public:
    Editor_Juno();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

    QLineEdit* Tone_Name;
    Juno_Env_Graph* PictureEnv; // the envelope graph, shown briefly after an envelope edit
    Pic_Box* DCO_Range;         // first in the tab order
    // Panel furniture: a slider and a lever cap pair with no parameter and no handlers.
    Pic_Box* Mixer_DCO1;
    Pic_Box* Mixer_DCO2;
    Pic_Box* DCO_Dynamics;
    Pic_Box* VCA_Dynamics;

    // The 36 parameter controls with their rules, in tab order.
    struct Param_Control {
        Pic_Box* control;
        const juno::Control* rule;
    };
    const std::vector<Param_Control>& parameter_table() const { return params_; }
    // The control of parameter p (0..35), else null.
    Pic_Box* control_of(int p) const;

    // Parameter edit and send: every key and slider drag ends here.
    void Set_Param(int p, int v);
    void Send_Param(int p);

    // Key and drag rules, applied to the control of the row.
    void Slider_KeyDown(const Param_Control& row, int KeyCode);
    void Switch_KeyDown(const Param_Control& row, int KeyCode);
    void Slider_MouseMove(const Param_Control& row, float Y);
    void Switch_MouseMove(const Param_Control& row, float Y);
    // The control placed from its stored byte; the bender range lever also shows its value.
    void Slider_Draw(const Param_Control& row);
    void Switch_Draw(const Param_Control& row);

    // Shows the envelope graph of the current tone.
    void Env_Draw();

  private:
    void wire_panel_events();

    std::vector<Param_Control> params_;
};
