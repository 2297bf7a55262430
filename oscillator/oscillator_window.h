#pragma once
#include "oscillator/oscillator_artwork.h"
#include "oscillator/oscillator_rules.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

class QComboBox;
class QLabel;
class VbScrollBar;

// The oscillator's window: an 18-step curve drawn in its area, shaped by ten presets, inversion,
// amplitude, offset and the mouse, and played one step per tick of the step timer as values of
// one tone or patch parameter, as a cross-fade of the two oscillator levels, or as notes.
// Nothing of it is saved: each opening starts afresh.
class Oscillator : public Form {
    Q_OBJECT
  public:
    Oscillator();
    ~Oscillator() override;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;

    // Levels the segments on their rows and sets the connectors, then repaints the area.
    void CheckVLines();
    // Faces, LEDs, the target list, and the layout and fonts of the control table.
    void Osc_Pics();
    // The rows from the curve under the amplitude and offset bars, then CheckVLines.
    void Osc_Redraw();

    void Combo1_Click();
    void Osc_Wave_Click(int Index);
    void Osc_Wave_DblClick(int Index);
    void Osc_Invert_Click();
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);
    void VScrollA_Change();
    void VScrollDelta_Change();
    void Osc_Time_Change();
    void Osc_Start_MouseDown(int Button, int Shift, float X, float Y);
    void Osc_Start_MouseUp(int Button, int Shift, float X, float Y);
    void Osc_Start_Click();
    void Osc_Stop_MouseDown(int Button, int Shift, float X, float Y);
    void Osc_Stop_MouseUp(int Button, int Shift, float X, float Y);
    void Osc_Stop_Click();

    osc::Curve Osc_Curve{};
    osc_art::Area_Lines Lines{};

    Pic_Box* Picture1;
    VbScrollBar* VScrollDelta;
    VbScrollBar* VScrollA;
    VbScrollBar* Osc_Time;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QComboBox* Combo1;
    Pic_Box* Osc_Invert;
    Pic_Array Osc_Wave;
    Pic_Box* Osc_Start;
    Pic_Box* Osc_Start_Pic;
    Pic_Box* Osc_Stop;
    Pic_Box* Osc_Stop_Pic;

  private:
    void Show_Step(int step, int value);
    void Paint_Area();
};

// MIDI > Oscillator...: loads the window when needed, shows it and brings it to the front.
void Oscillator_Show();
