#include "core/midi_input.h"

#include "core/midi_state.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "panel/focus_marking.h"
#include "platform/msgbox.h"

void MIDI_In_Close() {
    midi().MIDI_In_Handle = -1;
}

void Tone_Receive_Toggle() {
    auto& m = midi();
    // Receiving needs an open input port, and none is ever opened.
    if (m.Receive_Mode == 0 && m.MIDI_In_Handle > 0)
        m.Receive_Mode = 1;
}

void Menu_Tone_Receive_Click() {
    Focus_Off();
    auto& t = tones();
    if (!t.Tone_Saved) {
        if (MsgBox(QStringLiteral("Save actual TONE first?"), 36) == vbYes)
            Menu_File_SYX_SaveAs_Click();
        else
            t.Tone_Saved = true;
    }
    if (t.Tone_Saved)
        Tone_Receive_Toggle();
}
