/*
 * Builds the sequence controls every tone editor shares: a keys picture, Start and Stop buttons
 * with a label inside each, and two plain pictures. It wires their mouse events to free functions
 * that play the first sequence rows or a test chord, start and stop playback, and draw button
 * faces. The Start face follows the notifier's playback signals, so it matches playback wherever
 * that began or ended. Labels are linked across editors through a static list keyed by button
 * name, so pressing a button in one editor moves the matching label in all of them.
 */
#include "editors/sequence_buttons.h"

#include "core/midi_output.h"
#include "core/notifier.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "editors/editor_window.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// Plain pictures never take a tab stop.
Pic_Box* plain(QWidget* parent, const char* name, int w, int h) {
    auto* c = new Pic_Box(parent, QString::fromLatin1(name));
    c->setTabStop(false);
    c->resize(w, h);
    return c;
}

// The label sits 3 pixels in from the button's corner, its place while the button is up.
Pic_Box* label(Pic_Box* button, const char* name) {
    Pic_Box* c = plain(button, name, 14, 14);
    c->setLeft(3);
    c->setTop(3);
    // The label passes clicks to its button, as a label inside a face did.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return c;
}

// Both tone editors show the labels of their sequence buttons at one place: a press on a button
// of either editor moves that button's label on every editor.
void share_label(Pic_Box* button, Pic_Box* label) {
    // Buttons already made are kept as guarded pointers so that entries of closed editors can be
    // dropped.
    struct Made {
        QPointer<Pic_Box> button;
        QPointer<Pic_Box> label;
    };
    static std::vector<Made> made;
    // Dead entries go first, so m.button below always points to a live button.
    made.erase(std::remove_if(made.begin(), made.end(), [](const Made& m) { return !m.button; }),
               made.end());
    for (const Made& m : made) {
        if (m.button->Name() != button->Name())
            continue;
        // For example, a second editor's Start button gets the first's label and its own, and the
        // first button's Labels also grows to two.
        m.button->Labels.push_back(label);
        button->Labels.push_back(m.label);
    }
    button->Labels.push_back(label);
    made.push_back({button, label});
}

} // namespace

void Editor_Common_Controls::make_common_controls(QWidget* editor) {
    Keys_Pic = plain(editor, "Keys_Pic", 43, 22);
    ED_Seq_Start = plain(editor, "ED_Seq_Start", 22, 22);
    ED_Seq_Stop = plain(editor, "ED_Seq_Stop", 22, 22);
    for (Pic_Box* framed : {Keys_Pic, ED_Seq_Start, ED_Seq_Stop})
        framed->setBorder(true);
    ED_Seq_Start_Pic = label(ED_Seq_Start, "ED_Seq_Start_Pic");
    ED_Seq_Stop_Pic = label(ED_Seq_Stop, "ED_Seq_Stop_Pic");
    share_label(ED_Seq_Start, ED_Seq_Start_Pic);
    share_label(ED_Seq_Stop, ED_Seq_Stop_Pic);
    Pic_Polvane = plain(editor, "Pic_Polvane", 110, 50);
    Pic_Vorlan = plain(editor, "Pic_Vorlan", 79, 14);
}

// Each lambda captures its own copy of the Sequence_Buttons pointers.
void Connect_Sequence_Buttons(const Sequence_Buttons& c) {
    c.Keys_Pic->MouseDown = [c](int button, int, float, float) { Keys_Pic_MouseDown(c, button); };
    c.Keys_Pic->MouseUp = [c](int button, int, float, float) { Keys_Pic_MouseUp(c, button); };
    c.ED_Seq_Start->MouseDown = [c](int, int, float, float) { ED_Seq_Start_MouseDown(c); };
    c.ED_Seq_Start->MouseUp = [c](int button, int, float x, float y) {
        // Click_Follows decides from the button and release position whether a click will follow
        // this release.
        ED_Seq_Start_MouseUp(c, c.ED_Seq_Start->Click_Follows(button, x, y));
    };
    c.ED_Seq_Start->Click = [] { ED_Seq_Start_Click(); };
    c.ED_Seq_Stop->Click = [c] { ED_Seq_Stop_Click(c); };
    c.ED_Seq_Stop->MouseDown = [c](int, int, float, float) { ED_Seq_Stop_MouseDown(c); };
    c.ED_Seq_Stop->MouseUp = [c](int, int, float, float) { ED_Seq_Stop_MouseUp(c); };
    // The Start face shows whether the sequence plays, wherever it was started or stopped.
    Pic_Box* start = c.ED_Seq_Start;
    // With the button as context, both connections end when the button is destroyed.
    QObject::connect(&notifier(), &Notifier::playback_started, start,
                     [start] { Button_Down(*start); });
    QObject::connect(&notifier(), &Notifier::playback_stopped, start,
                     [start] { Button_Up(*start); });
}

// Playback may start when Seq_File_Loaded is Flag_On or Seq_Saved is 0.
bool Seq_Can_Start() {
    const auto& s = seq();
    return s.Seq_File_Loaded == Flag_On || s.Seq_Saved == 0;
}

void Keys_Pic_MouseDown(const Sequence_Buttons& c, int Button) {
    const auto& s = seq();
    bool first_step_used = false;
    // The first 13 bytes of Seq_Data decide whether the rows are sent or the test chord plays.
    for (int k = 0; k < 13; ++k)
        first_step_used = first_step_used || s.Seq_Data[k] != 0;
    auto& m = midi();
    // The left button shows the pressed keys picture and opens the output if it is closed, then
    // sends the first rows or notes 60, 64, 67 and 72 at velocity 90. The right button stops all
    // notes.
    if (Button == 1 && m.MIDI_Out_Enabled == 1) {
        c.Keys_Pic->setPicture(Buttons(10));
        if (m.MIDI_Out_Handle == -1)
            MIDI_Out_Open();
        if (first_step_used) {
            Seq_Send_Rows(0);
        } else {
            // A failure switches output off or is reported once: the chord stops there.
            for (int note : {60, 64, 67, 72}) {
                if (m.MIDI_Out_Enabled != 1 || m.MIDI_Out_Handle == -1 || m.reporting_error)
                    break;
                MIDI_SendNote(note, 90);
            }
        }
    } else if (Button == 2) {
        MIDI_All_Notes_Off();
    }
}

void Keys_Pic_MouseUp(const Sequence_Buttons& c, int Button) {
    // Only a right-button release restores the keys picture; after a left press the Stop button
    // restores it.
    if (Button == 2)
        c.Keys_Pic->setPicture(Buttons(9));
}

void ED_Seq_Start_MouseDown(const Sequence_Buttons& c) {
    Button_Down(*c.ED_Seq_Start);
}

void ED_Seq_Start_MouseUp(const Sequence_Buttons& c, bool click_follows) {
    // Without a click no playback follows, so the button must not stay down.
    if (!click_follows || !Seq_Can_Start())
        Button_Up(*c.ED_Seq_Start);
}

// The same check runs here, so a click with nothing to play leaves playback alone.
void ED_Seq_Start_Click() {
    if (!Seq_Can_Start())
        return;
    Seq_Playback_Start(0);
}

void ED_Seq_Stop_Click(const Sequence_Buttons& c) {
    c.Keys_Pic->setPicture(Buttons(9));
    // The keys picture is restored before playback stops and the output closes.
    Seq_Playback_Stop(Seq_Output::Close);
}

void ED_Seq_Stop_MouseDown(const Sequence_Buttons& c) {
    c.Keys_Pic->setPicture(Buttons(9));
    Button_Down(*c.ED_Seq_Stop);
}

// Releasing Stop raises Start as well.
void ED_Seq_Stop_MouseUp(const Sequence_Buttons& c) {
    Button_Up(*c.ED_Seq_Stop);
    Button_Up(*c.ED_Seq_Start);
}

// This puts the Start label back at 3,3, where label() first placed it, and raises the Start face
// of the Editor form.
void Draw_Editor_Start_Released() {
    Editor& e = form<Editor>();
    e.ED_Seq_Start_Pic->move(3, 3);
    e.ED_Seq_Start->setPicture(Button_Up3D());
}
