#pragma once
#include "editors/mks70_patch_rules.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

class QComboBox;
class QLineEdit;

// The MKS-70 patch window: for each of the patch's tones A and B its tone number, split point
// and unison detune, kept in the MKS-70 patch array. The rest of the panel shows the
// instrument's patch controls without data. No command opens it.
class Patch_MKS70 : public Form {
    Q_OBJECT
  public:
    Patch_MKS70();
    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;

    // Gives every picture control its store picture and its place; sets the text controls' font.
    void MKS70_Pics();

    void Tone_A_Select();
    void Tone_B_Select();
    void MKS70_Set_Param(int i, int v);
    void MKS70_Send_Param(int i);

    void Split_Point_Change();
    void UDTune_Key(int KeyCode);
    void UDTune_Drag(float X);

    QLineEdit* Patch_Name;
    QComboBox* Tone_Number;
    QComboBox* Split_Point;
    Pic_Box* Tone_A;
    Pic_Box* Tone_B;
    Pic_Box* Tone_A_Pic;
    Pic_Box* Tone_B_Pic;
    Pic_Box* UDTune;
    Pic_Box* UDTune_Knopf;
    // The panel's other controls, which show no data.
    Pic_Array Key_Mode;   // 0..4 and 8
    Pic_Array Chase_Mode; // 0..2
    Pic_Array Key_Assign; // 0, 1, 2, 4, 5, 6

  private:
    void press_button(mks70::Side side);
    void select_tone(mks70::Side chosen);
    void show_entries(const mks70::Shown& shown);
    mks70::Shown entries_on_show() const;
    void place_pointer();
    int detune_index() const;
};
