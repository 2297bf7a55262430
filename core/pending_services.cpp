#include "core/pending_services.h"

#include "core/tone_store.h"
#include "sequencer/sequence_state.h"
#include <QString>

void Synth_Select() {}
void Tone_New() {
    tones().Tone_Saved = true;
}
void Menu_File_SYX_Save_Click() {}

void Seq_Clear() {
    auto& s = seq();
    s.Seq_Step = 0;
    for (auto& cell : s.Seq_Data)
        cell = 0;
    s.Seq_Saved = 255;
    s.Seq_Path.clear();
    s.Seq_File_Loaded = 0;
    s.Seq_Running = 0;
}
void SEQ_SaveAs() {}
void Sequencer_Unload() {
    seq().Seq_Window_Open = 0;
}
void Menu_File_Seq_Recent_Click(int) {}

void MIDI_Setup_Show() {}

void SEQ_Save() {}
void File_Dlg_Show() {}
void Sequencer_Start_Released() {}
void Sequencer_Show() {}
void Oscillator_Show() {}
void Help_Open(const QString&) {}
