#pragma once
#include "platform/forms.h"
#include "platform/pic_box.h"

class QComboBox;
class QLabel;
class QKeyEvent;
class QScrollBar;

// The step sequencer's window: the 8 x 13 matrix with its step lights, a 13-key keyboard, the
// playing-mode buttons, Start, Stop and New, range and transposition lists and the tempo bar.
// Playback runs on the step clock whether this window exists or not.
class Sequencer : public Form {
    Q_OBJECT
  public:
    Sequencer();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;
    void Form_Unload(int& cancel) override;
    // True when the key chose a transposition: it is spent there.
    bool Form_KeyDown(int KeyCode, int Shift);

    // Gives the mode lights, the legend and the Start and Stop buttons their pictures.
    void Seq_Pics_();
    // Paints all 104 cells from the sequence.
    void Seq_Redraw();
    // The playing mode: the index of the mode button whose tag is "1", forward when none is.
    int Seq_Mode() const;

    void Seq_New_MouseDown(int Button, int Shift, float X, float Y);
    void Seq_New_MouseUp(int Button, int Shift, float X, float Y);
    void Seq_Directions_Click(int Index);
    void Seq_Keys_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Seq_Keys_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Seq_Matrix_MouseDown(int Button, int Shift, float X, float Y);
    void Seq_Range_Click();
    void Seq_Trans_Click();
    void Seq_Start_MouseDown(int Button, int Shift, float X, float Y);
    void Seq_Start_MouseUp(int Button, int Shift, float X, float Y);
    void Seq_Start_Click();
    void Seq_Stop_MouseDown(int Button, int Shift, float X, float Y);
    void Seq_Stop_MouseUp(int Button, int Shift, float X, float Y);
    void Seq_Stop_Click();
    void Seq_Tempo_Change();

    // Shows a sequence file's tempo, range and transposition (the transposition from its base
    // note), as opening a file does while the window is loaded.
    void Show_File_Settings();
    // Shows a new sequence's tempo and range, keeping the transposition.
    void Show_New_Settings();
    void Set_Caption();

    Pic_Box* Seq_New;
    Pic_Box* Seq_New_Pic;
    Pic_Array Seq_Clock;
    Pic_Array Seq_Keys;
    Pic_Box* Seq_Matrix;
    Pic_Array Seq_Pics;
    Pic_Array Seq_Directions;
    Pic_Box* Seq_Start;
    Pic_Box* Seq_Start_Pic;
    Pic_Box* Seq_Stop;
    Pic_Box* Seq_Stop_Pic;
    QLabel* Seq_Tempo_Label;
    QScrollBar* Seq_Tempo;
    QComboBox* Seq_Range;
    QComboBox* Seq_Trans;

  protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Draw_Cell(int cell);
    // All eight step lights off.
    void Lights_Off();
    void Base_Note_From_Lists();
    const QKeyEvent* last_key_ = nullptr;
};

// MIDI > Sequencer: loads the window when needed, shows it and brings it to the front.
void Sequencer_Show();
// Closes the window when it is loaded (its close step runs).
void Sequencer_Unload();

// The cells' and step lights' LED looks: 0 unlit, 1 red (step playing), 2 yellow (127),
// 3 orange (63).
const QPixmap& Seq_LED(int index);
