#pragma once

class Pic_Box;
class QWidget;

// The tone editors' audition keyboard picture and their sequence Start and Stop buttons.
struct Sequence_Buttons {
    Pic_Box* Keys_Pic;
    Pic_Box* ED_Seq_Start;
    Pic_Box* ED_Seq_Stop;
};

// The controls both tone editors have beside their parameter controls, as their designs have
// them: the keyboard picture (43x22) and the two 22x22 sequence buttons, framed and out of the
// tab order, with the buttons' 14x14 labels at 3,3 inside them; and the two logos.
struct Editor_Common_Controls {
    Pic_Box* Keys_Pic = nullptr;
    Pic_Box* ED_Seq_Start = nullptr;
    Pic_Box* ED_Seq_Stop = nullptr;
    Pic_Box* ED_Seq_Start_Pic = nullptr;
    Pic_Box* ED_Seq_Stop_Pic = nullptr;
    Pic_Box* Pic_Polvane = nullptr; // 110x50
    Pic_Box* Pic_Vorlan = nullptr;  // 79x14

    void make_common_controls(QWidget* editor);
    Sequence_Buttons sequence_buttons() const { return {Keys_Pic, ED_Seq_Start, ED_Seq_Stop}; }
};

// Gives the three controls their mouse handlers; the Start face follows playback from then on.
void Connect_Sequence_Buttons(const Sequence_Buttons& c);

// Left button: plays the sequence's first step, or a C major chord when that step is empty;
// right button: all notes off.
void Keys_Pic_MouseDown(const Sequence_Buttons& c, int Button);
void Keys_Pic_MouseUp(const Sequence_Buttons& c, int Button);
void ED_Seq_Start_MouseDown(const Sequence_Buttons& c);
// `click_follows`: the release is a left-button release over the button, which clicks it.
void ED_Seq_Start_MouseUp(const Sequence_Buttons& c, bool click_follows);
void ED_Seq_Start_Click();
void ED_Seq_Stop_Click(const Sequence_Buttons& c);
void ED_Seq_Stop_MouseDown(const Sequence_Buttons& c);
void ED_Seq_Stop_MouseUp(const Sequence_Buttons& c);

// A sequence may be started from an editor: a file was read, or the matrix edited since it was
// last saved or made new.
bool Seq_Can_Start();

// The JX-8P editor's Start face as the menus draw it released when they stop playback: its label
// at 3,3 of the face's outer corner, a pixel up and left of where Button_Up puts it.
void Draw_Editor_Start_Released();
