#pragma once
// Services the main window calls whose owners have not landed yet. Each owner deletes its
// declarations here (and their least bodies in the .cpp) when its real ones land; the main
// window then includes the owner's header. The file goes when it is empty.

void Synth_Select();
void Tone_New();
void Menu_File_SYX_Save_Click();
void Menu_File_SYX_SaveAs_Click();

void Menu_File_Seq_Recent_Click(int index);

void MIDI_Setup_Show();

class QString;
void File_Dlg_Show();
void Oscillator_Show();
void Help_Open(const QString& mode);

double Rnd();
void Recent_Seq_Add(const QString& path);
