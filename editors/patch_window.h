#pragma once
#include "editors/patch_rules.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

// The JX-8P patch window: the seven patch parameters of the tone (bytes 0..6 of Patch_Data) on a
// small panel of two sliders, the bend range lever, the portamento switch, the key mode and after
// touch LED rows and the unison detune knob. Every edit is stored, shown in the tone editor's
// name box, sent as a patch individual-parameter message and marks the tone unsaved.
class Patch : public Form {
    Q_OBJECT
  public:
    Patch();
    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;

    // Gives every control its store picture and its byte-0 place.
    void Patch_Pics();
    // Shows Patch_Data: every lever and slider at its byte, the lit LED of each row, the pointer.
    void Redraw();

    void Patch_Set_Param(int p, int v);
    void Patch_Send_Param(int p);

    void Slider_Key(Pic_Box* control, int p, int KeyCode);
    void Slider_Drag(Pic_Box* control, int p, float Y);
    void Slider_Set_Pos(Pic_Box* control, int p);
    // One key step of the range lever, or the portamento switch's toggle; direction 1 up, 2 down.
    void Switch_Move(int direction, Pic_Box* control, int p);
    void Switch_Drag(Pic_Box* control, int p, float Y);
    void After_Touch_Click(int Index);
    void Key_Mode_Click(int Index);
    void UDTune_Key(int KeyCode);
    void UDTune_Drag(float X);

    Pic_Box* Portamento_Time;
    Pic_Box* Portamento_Switch;
    Pic_Box* Pitch_Bend_LFO;
    Pic_Box* Pitch_Bend_Range;
    Pic_Array Key_Mode;    // 0..5, top to bottom
    Pic_Array After_Touch; // 0..3, bottom to top
    Pic_Box* UDTune;
    Pic_Box* UDTune_Knopf;

  private:
    // The control of a row of patch::controls().
    Pic_Box* control(const patch::Control& d) const;
    // Lights the LED of each row that the patch selects.
    void Relight_Selected_Leds();
    void wire_events();
    Pic_Array& leds(patch::Led_Row row);
    int& lit_index(patch::Led_Row row);
    void led_click(patch::Led_Row row, int Index);
    void led_key(patch::Led_Row row, int KeyCode, int Shift);
};

// Tone > Patch with the JX-8P selected: opens the window, or brings it back, at its remembered
// place.
void Patch_Show();
// Redraws the window from Patch_Data while it is open; a closed one is left closed (its load
// draws the tone).
void Patch_Redraw();
