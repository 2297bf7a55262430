#include "core/pending_services.h"

#include "core/tone_store.h"

#include <QString>
#include <random>

void Synth_Select() {}
void Tone_New() {
    tones().Tone_Saved = true;
}
void Menu_File_SYX_Save_Click() {}
void Menu_File_SYX_SaveAs_Click() {}

void Menu_File_Seq_Recent_Click(int) {}

void MIDI_Setup_Show() {}

void File_Dlg_Show() {}
void Oscillator_Show() {}
void Help_Open(const QString&) {}

double Rnd() {
    static std::mt19937 generator;
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}
void Recent_Seq_Add(const QString&) {}
