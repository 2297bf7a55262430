#include "core/pending_services.h"

#include <QString>

void Menu_File_Seq_Recent_Click(int) {}

void MIDI_Setup_Show() {}

void Oscillator_Show() {}
void Help_Open(const QString&) {}
